#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/Enums.h"
#include "platform/Routine.h"

namespace vel {

class Image;
class RectTransform;
class SceneObject;
class Text;

// The in-game overlay: the score, the start countdown, the tap hint, the
// active power-up with its bar, the bonus lines, the level overlay, the
// tutorial and the quality indicator.
class HudScreen {
 public:
  SceneObject* root = nullptr;
  Text* scoreLabel = nullptr;
  SceneObject* countdown = nullptr;
  Text* countdownLabel = nullptr;
  SceneObject* tapIndicator = nullptr;
  SceneObject* activePowerup = nullptr;
  std::vector<SceneObject*> powerupIcons;
  RectTransform* powerupProgressBar = nullptr;
  int powerupProgressBarAnimationId = 0;
  SceneObject* powerupBonusMessage = nullptr;
  Text* powerupBonusLabel = nullptr;
  SceneObject* bonusMessage = nullptr;
  Text* bonusMessageLabel = nullptr;
  SceneObject* levelOverlay = nullptr;
  Image* levelOverlayImage = nullptr;
  Text* levelOverlayLabel = nullptr;
  SceneObject* tutorial = nullptr;
  SceneObject* tutorialFinger = nullptr;
  SceneObject* qualityIndicator = nullptr;
  SceneObject* qualityCogLeft = nullptr;
  SceneObject* qualityCogRight = nullptr;

  void Show() const;
  void Hide() const;
  // The tap hint, the overlay and the countdown's "3", before the run starts.
  void ShowBeforeCountdown() const;
  // "3", "2", "1", "Go!", then the run starts.
  Routine StartGameCountdown() const;
  void ShowScore(std::int64_t score) const;
  void ShowActivePowerup(POWERUP powerup, float duration);
  void HideActivePowerup();
  void ShowPowerupBonus(int bonus, POWERUP powerup) const;
  void HidePowerupBonus() const;
  void ShowBonusMessage(const std::string& text) const;
  void ShowLevelOverlay(int level) const;
  void HideLevelOverlay() const;
  void HideTutorialText() const;
  void ShowQualityIndicator() const;
  void HideQualityIndicator() const;
};

}  // namespace vel
