#include "ui/UIManager.h"

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/AnalyticsReport.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayView.h"
#include "marketing/AdManager.h"
#include "platform/Tween.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "services/LeaderboardsManager.h"

namespace vel {

namespace {

constexpr float PANEL_OFFSET = 4000.0f;
constexpr float PANEL_SLIDE_TIME = 0.5f;
constexpr float CAPTION_POP_TIME = 0.25f;
constexpr float COUNTDOWN_STEP = 0.375f;
constexpr float GAME_END_DELAY = 1.5f;

// Panels 0, 2 and 4 come from the left, 1 and 3 from the right.
float PanelSide(int index) { return index % 2 == 0 ? -1.0f : 1.0f; }

void SlidePanel(RectTransform& panel, float from, float to, Ease ease) {
  panel.anchoredPosition.x = from;
  Tweens::Cancel(panel.Object());
  Tweens::Value(&panel.Object(), from, to, PANEL_SLIDE_TIME, [&panel](float x) {
    panel.anchoredPosition.x = x;
  }).SetEase(ease);
}

}  // namespace

void UIManager::OnEnable() {
  GameplayView::active = this;
  PoolManager::OnObjectPoolsInitialized.Add(this, [this] { OnObjectPoolsInitialized(); });
  StartupEvents::OnLocalManagersInitialized.Add(this, [this] { OnLocalManagersInitialized(); });
  GameManager::OnScoreUpdated.Add(this, [this](std::int64_t score) { OnScoreUpdated(score); });
  GameManager::OnGamePausedForContinue.Add(this, [this] { StartRoutine(WaitBeforeGameEnd()); });
  DataManager::OnCurrencyAmountUpdated.Add(this,
                                           [this](Currency::TYPE, int, int) { OnCurrencyAmountUpdated(); });
}

void UIManager::OnDisable() {
  if (GameplayView::active == this) GameplayView::active = nullptr;
  PoolManager::OnObjectPoolsInitialized.Remove(this);
  StartupEvents::OnLocalManagersInitialized.Remove(this);
  GameManager::OnScoreUpdated.Remove(this);
  GameManager::OnGamePausedForContinue.Remove(this);
  DataManager::OnCurrencyAmountUpdated.Remove(this);
}

void UIManager::OnLocalManagersInitialized() {
  OnCurrencyAmountUpdated();
  FadeOutTransitionOverlay();
  // The first start's settings reach the file now, not only when the app leaves.
  DataManager::Instance().SaveAllData();
  AudioManager::Instance().PlaySound(SOUND::TRAFFIC);
}

void UIManager::OnObjectPoolsInitialized() {
  GameManager::Instance().CreateDemoScene();
  ShowMainMenu();
}

void UIManager::ShowMainMenu() {
  GameState::Set(GAMESTATE::MAIN_MENU);
  OnMainMenuLoaded.Raise();
  AnalyticsReport::Report(ANALYTICS_EVENT::Main_Menu);
  AdManager::Instance().OnMainMenuLoaded();
  if (startRunsAutomatically) MainMenuPlayClicked();
}

void UIManager::MainMenuPlayClicked() {
  if (GameState::Current() != GAMESTATE::MAIN_MENU) return;
  GameState::Set(GAMESTATE::LOADING_GAMEPLAY);
  ShowTransition(0);
}

Routine UIManager::WaitBeforeGameEnd() {
  co_await WaitSeconds{GAME_END_DELAY};
  // Every run ends in the game end: no continue is offered.
  HideIngameMenu();
  ShowGameEndMenu(false);
}

void UIManager::ShowGameEndMenu(bool /*fromContinueMenu*/) {
  GameState::Set(GAMESTATE::GAMEEND_MENU);
  LeaderboardsManager::Instance().SubmitRunScore(GameManager::Instance().score);
  if (startRunsAutomatically) GameEndMenuPlayAgainClicked();
}

void UIManager::GameEndMenuPlayAgainClicked() {
  if (GameState::Current() != GAMESTATE::GAMEEND_MENU) return;
  GameState::Set(GAMESTATE::LOADING_PLAY_AGAIN);
  ShowTransition(0);
}

void UIManager::FadeOutTransitionOverlay() {
  if (!transitionOverlay) return;
  SceneObject& overlay = transitionOverlay->Object();
  overlay.SetActive(true);
  transitionOverlay->color = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  Tweens::ColorTo(overlay, Color::From(GameConfig::COLOR_TRANSITION_TRANSPARENT), GameConfig::TIME_TRANSITION)
      .SetEase(GameConfig::ANIMATION_TRANSITION)
      .SetOnComplete([&overlay] { overlay.SetActive(false); });
}

void UIManager::ShowTransition(int level) {
  if (level > 0 && transitionLabel) {
    textBuilder = "LEVEL " + std::to_string(level);
    transitionLabel->text = textBuilder;
    SceneObject& caption = transitionLabel->Object();
    Tweens::Cancel(caption);
    caption.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    Tweens::Scale(caption, GameConfig::VECTOR3_ONE, CAPTION_POP_TIME).SetEase(Ease::OUT_BACK);
  }
  AudioManager::Instance().PlaySound(SOUND::WHOOSH);
  for (int i = 0; i < 5; ++i) {
    if (transitionParts[i])
      SlidePanel(*transitionParts[i], PanelSide(i) * PANEL_OFFSET, 0.0f, Ease::OUT_QUAD);
  }
  if (transition) transition->SetActive(true);
  Tweens::DelayedCall(&Object(), PANEL_SLIDE_TIME, [this] { BehindTransitionCover(); });
}

void UIManager::BehindTransitionCover() {
  switch (GameState::Current()) {
    case GAMESTATE::LOADING_GAMEPLAY:
      MainMenuToGameplay();
      break;
    case GAMESTATE::LOADING_NEXT_LEVEL:
      if (tapIndicator) tapIndicator->SetActive(false);
      GameManager::Instance().LevelOverlayVisible();
      break;
    case GAMESTATE::LOADING_PLAY_AGAIN:
      GameManager::Instance().ResetGameArea();
      PrepareRunBehindCover();
      break;
    default:
      break;
  }
}

void UIManager::MainMenuToGameplay() {
  GameManager::Instance().ResetGameArea();
  PrepareRunBehindCover();
}

void UIManager::PrepareRunBehindCover() {
  if (tapIndicator) tapIndicator->SetActive(true);
  ShowIngameMenu();
  if (ingameCountdownLabel) ingameCountdownLabel->text = "3";
  if (ingameCountdown) ingameCountdown->SetActive(true);
  GameManager::Instance().InitGame();
  HideTransition(false);
}

void UIManager::HideTransition(bool hideText) {
  if (hideText && transitionLabel) {
    Tweens::Scale(transitionLabel->Object(), GameConfig::VECTOR3_NEAR_ZERO, CAPTION_POP_TIME)
        .SetEase(Ease::IN_BACK);
  }
  for (int i = 0; i < 5; ++i) {
    if (transitionParts[i])
      SlidePanel(*transitionParts[i], 0.0f, -PanelSide(i) * PANEL_OFFSET, Ease::IN_QUAD);
  }
  Tweens::DelayedCall(&Object(), PANEL_SLIDE_TIME, [this] { AfterTransition(); });
}

void UIManager::AfterTransition() {
  switch (GameState::Current()) {
    case GAMESTATE::LOADING_GAMEPLAY:
    case GAMESTATE::LOADING_PLAY_AGAIN:
      StartRoutine(StartGameCountdownTimer());
      break;
    case GAMESTATE::LOADING_NEXT_LEVEL:
      GameManager::Instance().LevelOverlayHidden();
      break;
    default:
      break;
  }
  if (transition) transition->SetActive(false);
}

Routine UIManager::StartGameCountdownTimer() {
  for (const char* step : {"3", "2", "1", "Go!"}) {
    if (ingameCountdownLabel) ingameCountdownLabel->text = step;
    co_await WaitSeconds{COUNTDOWN_STEP};
  }
  if (ingameCountdown) ingameCountdown->SetActive(false);
  GameManager::Instance().StartGame();
}

}  // namespace vel
