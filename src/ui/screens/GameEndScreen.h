#pragma once
#include <string>

#include "gameplay/RunSession.h"

namespace vel {

class MessageOverlay;
class NativeShare;
class SceneObject;
class Text;

// The game-end menu with the run's score and the best, the confetti of a new
// best, and the share button with the picture's card and the share text.
class GameEndScreen {
 public:
  GameEndScreen(std::string& textBuilder, MessageOverlay& message)
      : textBuilder(textBuilder), message(message) {}

  SceneObject* root = nullptr;
  Text* scoreLabel = nullptr;
  Text* bestScoreLabel = nullptr;
  Text* leaderboardsIconLabel = nullptr;
  Text* achievementsIconLabel = nullptr;
  Text* shareScoreLabel = nullptr;
  Text* shareBestScoreLabel = nullptr;
  SceneObject* confetti = nullptr;
  // The OS share sheet's handle; without it the share button does nothing.
  NativeShare* nativeShare = nullptr;
  // The finished run the menu shows.
  RunResult run;
  std::string shareText;
  // From the share button's press until the player is back from the share sheet.
  bool takingScreenshot = false;

  // The games service's own icons on its two buttons.
  void SetServiceIcons() const;
  void Show();
  void Hide() const;
  void ShareScoreClicked();
  // The desktop's share sheet, once the picture is drawn.
  void ShareScreenshot() const;

 private:
  std::string& textBuilder;
  MessageOverlay& message;
};

}  // namespace vel
