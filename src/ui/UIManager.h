#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "framework/GenericSingleton.h"
#include "gameplay/GameplayView.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/ui/Canvas.h"

namespace vel {

// Moves the game state between menus and shows what the game session asks
// for: the transition, the start countdown, the score, pop-ups, the active
// power-up and the bonus line. The main menu and the game-end menu are states
// without panels; with startRunsAutomatically (unattended play) a run begins as
// soon as the main menu is reached and again after every game end.
class UIManager : public GenericSingleton<UIManager>, public GameplayView {
 public:
  static inline bool startRunsAutomatically = false;
  static inline Event<> OnMainMenuLoaded;

  // Scene references, set by the main scene.
  Image* transitionOverlay = nullptr;
  SceneObject* ingameHud = nullptr;
  Text* ingameScoreLabel = nullptr;
  Text* ingameCoinLabel = nullptr;
  SceneObject* ingameCountdown = nullptr;
  Text* ingameCountdownLabel = nullptr;
  SceneObject* tapIndicator = nullptr;
  SceneObject* ingameActivePowerup = nullptr;
  std::vector<SceneObject*> ingamePowerupIcons;
  RectTransform* ingameActivePowerupProgressBar = nullptr;
  int ingameActivePowerupProgressBarAnimationId = 0;
  SceneObject* ingamePowerupBonusMessage = nullptr;
  Text* ingamePowerupBonusLabel = nullptr;
  RectTransform* flyingCurrencyGroup = nullptr;
  RectTransform* currencyAmountFlyToPosition = nullptr;
  SceneObject* transition = nullptr;
  std::array<RectTransform*, 5> transitionParts{};
  Text* transitionLabel = nullptr;

  // Menu moves.
  void ShowMainMenu();
  void MainMenuPlayClicked();
  void ShowGameEndMenu(bool fromContinueMenu);
  void GameEndMenuPlayAgainClicked();

  // Transition.
  void ShowTransition(int level) override;
  void HideTransition(bool hideText) override;

  // In-game overlay.
  void ShowIngameMenu();
  void HideIngameMenu();
  void CreateScoreIncrease(int score, glm::vec3 worldPosition) override;
  void CreateSpeechBubble(glm::vec3 worldPosition) override;
  void CreateIngameFlyingCurrency(glm::vec3 worldPosition) override;
  void ShowIngameActivePowerup(POWERUP powerup, float duration) override;
  void HideActivePowerup() override;
  void ShowPowerupBonus(int bonus, POWERUP powerup) override;
  void HidePowerupBonus() override;

  // Canvas position, relative to the canvas centre, of a point in the world.
  glm::vec2 CanvasPositionOf(glm::vec3 worldPosition) const;

 protected:
  void Init() override { initialized = true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLocalManagersInitialized();
  void OnObjectPoolsInitialized();
  void OnScoreUpdated(std::int64_t score);
  void OnCurrencyAmountUpdated();
  void FadeOutTransitionOverlay();
  void BehindTransitionCover();
  void AfterTransition();
  void MainMenuToGameplay();
  void PrepareRunBehindCover();
  void PlaceOnFlyingGroup(SceneObject& object, glm::vec2 canvasPosition);
  Routine StartGameCountdownTimer();
  Routine WaitBeforeGameEnd();
  std::string textBuilder;
};

}  // namespace vel
