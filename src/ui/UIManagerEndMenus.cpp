#include <algorithm>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "marketing/AnalyticsManager.h"
#include "platform/ui/Canvas.h"
#include "services/AchievementsManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/LeaderboardsManager.h"
#include "text/LocalizationManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr int CONTINUE_STEPS = 10;
constexpr float CONTINUE_STEP_FILL = 0.1f;
constexpr float CELEBRATION_SOUND_DELAY = 0.5f;

}  // namespace

// The run is over and saved: the HUD goes and its result shows.
void UIManager::OnRunFinished(const RunResult& run) {
  shownRun = run;
  HideIngameMenu();
  ShowGameEndMenu(false);
}

void UIManager::SetContinueCounter(int counter) {
  continueGameCounter = counter;
  if (continueGameMenuCountdownImage)
    continueGameMenuCountdownImage->fillAmount = static_cast<float>(counter) * CONTINUE_STEP_FILL;
  SetText(continueGameMenuCountdownLabel, std::to_string(counter));
}

void UIManager::ShowContinueGameMenu() {
  const Currency coins = DataManager::Instance().GetCurrency(CURRENCY_TYPE::COINS);
  if (coins.type == CURRENCY_TYPE::NONE) return;
  currencyStringBuilder = std::to_string(GameConfig::PRICE_GAME_CONTINUE);
  currencyStringBuilder += coins.smallTextSpriteTag;
  SetText(continueGameMenuSoftCurrencyLabel, currencyStringBuilder);
  continueGameMenuTimerActive = true;
  SetContinueCounter(CONTINUE_STEPS);
  if (continueGameMenu) continueGameMenu->Show(false);
  GameState::Set(GAMESTATE::CONTINUE_MENU);
  Log(ANALYTICS_EVENT::Continue_Menu);
  coroutineGameContinue = StartRoutine(ContinueCountdown(CONTINUE_STEPS));
}

// A window still coming in would ignore an animated hide and stay over the
// game, so it goes at once.
void UIManager::HideContinueGameMenu() {
  if (continueGameMenu) continueGameMenu->Hide(continueGameMenu->Animating());
}

Routine UIManager::ContinueCountdown(int start) {
  continueGameMenuTimerActive = true;
  SetText(continueGameMenuCountdownLabel, std::to_string(start));
  while (continueGameCounter > 0) {
    SetContinueCounter(continueGameCounter - 1);
    Click(SOUND::COUNTDOWN);
    co_await WaitSeconds{1.0f};
  }
  SetContinueCounter(0);
  continueGameMenuTimerActive = false;
  if (GameState::Current() != GAMESTATE::LOADING_GAMEEND_MENU) EndContinueInGameEndMenu();
}

// The continue is not taken: the HUD and the window go, and the run ends.
void UIManager::EndContinueInGameEndMenu() {
  GameState::Set(GAMESTATE::LOADING_GAMEEND_MENU);
  HideIngameMenu();
  HideContinueGameMenu();
  GameManager::Instance().DeclineContinue();
}

void UIManager::ContinueGameMenuBackgroundClicked() {
  if (!MayMove(MenuPress::CONTINUE_BACKGROUND)) return;
  SetContinueCounter(std::max(continueGameCounter - 1, 0));
  Click(SOUND::COUNTDOWN);
  if (continueGameCounter != 0) return;
  StopRoutine(coroutineGameContinue);
  continueGameMenuTimerActive = false;
  EndContinueInGameEndMenu();
}

void UIManager::ContinueGameMenuCloseClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::CONTINUE_CLOSE)) return;
  StopRoutine(coroutineGameContinue);
  continueGameMenuTimerActive = false;
  EndContinueInGameEndMenu();
}

void UIManager::ContinueGameMenuContinueWithCurrencyClicked() {
  Click(SOUND::BUTTON_CLICK);
  // Only the open window sells a continue, not one still animating out.
  GameManager& game = GameManager::Instance();
  if (!MayMove(MenuPress::CONTINUE_PAY) || !game.PayForContinue()) return;
  StopRoutine(coroutineGameContinue);
  continueGameMenuTimerActive = false;
  HideContinueGameMenu();
  HardwareManager::Vibrate(Vibration::ImpactLight);
  game.ContinueGame();
  Log(ANALYTICS_EVENT::Game_Continue_With_Currency);
}

// No rewarded video is ever available, so this only clicks.
void UIManager::ContinueGameMenuContinueWithVideoClicked() { Click(SOUND::BUTTON_CLICK); }

// Shows the run just finished: counting it and sending its score to the
// boards was the run's own end.
void UIManager::ShowGameEndMenu(bool /*shouldShowVideo: no advert is ever shown*/) {
  if (GameManager::Instance().gameMode == GAME_MODE::MODE_1) {
    const std::int64_t best = shownRun.bestBefore;
    const std::int64_t score = shownRun.score;
    if (shownRun.NewBest()) {
      if (fxConfetti) fxConfetti->SetActive(true);
      currencyStringBuilder = Localized(text_keys::NEW_HIGHSCORE);
      AudioManager::Instance().PlaySound(SOUND::HIGHSCORE, CELEBRATION_SOUND_DELAY);
      AudioManager::Instance().PlaySound(SOUND::YELL, CELEBRATION_SOUND_DELAY);
    } else {
      if (fxConfetti) fxConfetti->SetActive(false);
      currencyStringBuilder = Localized(text_keys::HIGHSCORE);
      currencyStringBuilder += ": ";
      currencyStringBuilder += std::to_string(best);
    }
    SetText(gameEndMenuBestScoreLabel, currencyStringBuilder);
    SetText(shareScreenshotBestScoreLabel, currencyStringBuilder);
    SetText(gameEndMenuScoreLabel, std::to_string(score));
    SetText(shareScreenshotScoreLabel, std::to_string(score));
    const std::string args[] = {std::string(GameConfig::GAME_HASHTAG), std::to_string(score)};
    shareText = FormatText(Localized(text_keys::SHARE_SCORE), args);
    shareText += " ";
    shareText += Localized(text_keys::DOWNLOAD);
    shareText += ": ";
    shareText += GameConfig::GAME_STORE_SHORT_URL;
    shareText += " ";
    shareText += GameConfig::DEVELOPER_TWITTER_HANDLE;
  }
  if (gameEndMenu) gameEndMenu->SetActive(true);
  GameState::Set(GAMESTATE::GAMEEND_MENU);
  Log(ANALYTICS_EVENT::GameEnd_Menu);
}

void UIManager::HideGameEndMenu() {
  if (fxConfetti) fxConfetti->SetActive(false);
  if (gameEndMenu) gameEndMenu->SetActive(false);
}

void UIManager::GameEndMenuPlayAgainClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::GAME_END_PLAY_AGAIN)) return;
  GameState::Set(GAMESTATE::LOADING_PLAY_AGAIN);
  ShowTransition(0);
  HardwareManager::Vibrate(Vibration::ImpactLight);
}

void UIManager::GameEndMenuHomeClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::GAME_END_HOME)) return;
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  HideGameEndMenu();
  ShowMainMenu();
}

void UIManager::GameEndMenuAchievementsClicked() {
  Click(SOUND::BUTTON_CLICK);
  AchievementsManager::Instance().ShowAchievements();
}

void UIManager::GameEndMenuLeaderboardsClicked() {
  Click(SOUND::BUTTON_CLICK);
  LeaderboardsManager::Instance().ShowLeaderboards();
}

void UIManager::GameEndMenuRateGameClicked() { Click(SOUND::BUTTON_CLICK); }

}  // namespace vel
