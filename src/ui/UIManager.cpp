#include "ui/UIManager.h"
#include "ui/MenuActions.h"

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayView.h"
#include "marketing/AdManager.h"
#include "marketing/AnalyticsManager.h"
#include "platform/DebugLog.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/NotificationManager.h"
#include "services/ScreenshotManager.h"
#include "services/SocialManager.h"
#include "ui/CanvasConfig.h"
#include "ui/IconGlyphs.h"
#include "ui/UIScrollView.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr float LEADERBOARDS_ICON_SIZE = 85.0f;
constexpr float ACHIEVEMENTS_ICON_SIZE = 95.0f;
constexpr float COIN_COUNTER_INSET_X = 100.0f;
constexpr float COIN_COUNTER_INSET_Y = 130.0f;
constexpr float SIGN_IN_CHECK_DELAY = 0.1f;
constexpr std::size_t FLYING_COINS_ROOM = 64;

}  // namespace

void UIManager::Init() {
  if (transitionOverlayImage) transitionOverlayImage->color = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  if (transitionOverlayRect) transitionOverlayRect->Object().SetActive(true);
  managerStates.fill(false);
  currencyStringBuilder.clear();
  flyingCoins.reserve(FLYING_COINS_ROOM);
  HideQualityLevelIndicator();
  if (gameEndMenuLeaderboardsButtonIconLabel) {
    gameEndMenuLeaderboardsButtonIconLabel->text = icons::ICON_GOOGLE_PLAY_LEADERBOARDS;
    gameEndMenuLeaderboardsButtonIconLabel->fontSize = LEADERBOARDS_ICON_SIZE;
  }
  if (gameEndMenuAchievementsButtonIconLabel) {
    gameEndMenuAchievementsButtonIconLabel->text = icons::ICON_GOOGLE_PLAY_ACHIEVEMENTS;
    gameEndMenuAchievementsButtonIconLabel->fontSize = ACHIEVEMENTS_ICON_SIZE;
  }
  initialized = true;
}

void UIManager::OnEnable() {
  GameplayView::active = this;
  StartupEvents::OnLocalManagersInitialized.Add(this, [this] { OnLocalManagersInitialized(); });
  CanvasConfig::OnCanvasConfigUpdated.Add(this, [this] { OnCanvasConfigUpdated(); });
  Screen::OnResized.Add(this, [this] { OnScreenResized(); });
  PoolManager::OnObjectPoolsInitialized.Add(this, [this] { OnObjectPoolsInitialized(); });
  HardwareManager::OnDeviceBackButtonClicked.Add(this, [this] { OnDeviceBackButtonClicked(); });
  HardwareManager::OnGameWentToBackground.Add(this, [this] { OnGameWentToBackground(); });
  HardwareManager::OnGameCameToForeground.Add(this, [this] { OnGameCameToForeground(); });
  GameManager::OnContinueOffered.Add(this, [this](const RunResult&) { ShowContinueGameMenu(); });
  GameManager::OnRunFinished.Add(this, [this](const RunResult& run) { OnRunFinished(run); });
  GameManager::OnScoreUpdated.Add(this, [this](std::int64_t score) { OnScoreUpdated(score); });
  DataManager::OnCurrencyAmountUpdated.Add(this, [this](Currency::TYPE type, int newAmount, int oldAmount) {
    OnCurrencyAmountUpdated(type, newAmount, oldAmount);
  });
  NotificationManager::OnNotificationsEnabled.Add(this, [this](bool on) { OnNotificationsEnabled(on); });
  ScreenshotManager::OnScreenshotAvailable.Add(this, [this] { GameEndShareScreenshot(); });
  UIScrollView::OnScrollViewFocused.Add(
      this, [this](UIScrollView&, UIScrollViewItem& item) { OnScrollViewFocused(item); });
  AddServiceListeners();
}

void UIManager::OnDisable() {
  if (GameplayView::active == this) GameplayView::active = nullptr;
  StartupEvents::OnLocalManagersInitialized.Remove(this);
  CanvasConfig::OnCanvasConfigUpdated.Remove(this);
  Screen::OnResized.Remove(this);
  PoolManager::OnObjectPoolsInitialized.Remove(this);
  HardwareManager::OnDeviceBackButtonClicked.Remove(this);
  HardwareManager::OnGameWentToBackground.Remove(this);
  HardwareManager::OnGameCameToForeground.Remove(this);
  GameManager::OnContinueOffered.Remove(this);
  GameManager::OnRunFinished.Remove(this);
  GameManager::OnScoreUpdated.Remove(this);
  DataManager::OnCurrencyAmountUpdated.Remove(this);
  NotificationManager::OnNotificationsEnabled.Remove(this);
  ScreenshotManager::OnScreenshotAvailable.Remove(this);
  UIScrollView::OnScrollViewFocused.Remove(this);
  RemoveServiceListeners();
}

void UIManager::OnNotificationsEnabled(bool enabled) {
  if (GameState::Current() == GAMESTATE::NOTIFICATION_MENU) {
    NotificationMenuAnswered();
  } else if (GameState::Current() == GAMESTATE::SETTINGS_MENU) {
    SettingsMenuNotificationsAnswered(enabled);
  }
}

void UIManager::Update() {
  if (Input::SubmitPressed()) PressVisibleMainButton();
}

// Enter does what a click on the visible menu's main button does.
void UIManager::PressVisibleMainButton() {
  for (Button* button : mainButtons) {
    if (button && button->interactable && button->IsActiveAndEnabled()) {
      button->Click();
      return;
    }
  }
}

void UIManager::OnCanvasConfigUpdated() {
  if (!canvasMainConfig || !canvasMainConfig->canvasRectTransform) return;
  const CanvasRect canvas = canvasMainConfig->canvasRectTransform->Rect();
  float left = 0, top = 0;
  if (const RectTransform* safe = canvasMainConfig->safeAreaRect) {
    left = safe->anchoredPosition.x - safe->sizeDelta.x * safe->pivot.x;
    top = safe->anchoredPosition.y + safe->sizeDelta.y * (1.0f - safe->pivot.y);
  }
  currencyAmountFlyToPosition = {0.5f * canvas.width - left - COIN_COUNTER_INSET_X,
                                 0.5f * canvas.height + top - COIN_COUNTER_INSET_Y};
}

void UIManager::OnScreenResized() {
  // The canvas takes the new size now rather than at its next update, so the
  // coins' target is measured on the canvas as it will be drawn.
  if (!canvasMainConfig || !canvasMainConfig->canvasScaler) return;
  canvasMainConfig->canvasScaler->Apply();
  OnCanvasConfigUpdated();
}

void UIManager::OnLocalManagersInitialized() {
  if (mainMenuGooglePlayGamesButtonSigninLabel)
    SocialManager::Instance().SetSignInLabel(mainMenuGooglePlayGamesButtonSigninLabel);
  InitCurrencyAmount(CURRENCY_TYPE::COINS);
  // This desktop has nothing to vibrate.
  Show(settingsMenuVibrationButton, false);
  TweenOutTransitionOverlay();
  // The first start's settings reach the file now, not only when the app leaves.
  DataManager::Instance().SaveAllData();
  AudioManager::Instance().PlaySound(SOUND::TRAFFIC);
}

void UIManager::OnObjectPoolsInitialized() {
  GameManager::Instance().CreateDemoScene();
  ShowMainMenu();
}

void UIManager::ShowMainMenu() {
  Show(mainMenu, true);
  GameState::Set(GAMESTATE::MAIN_MENU);
  OnMainMenuLoaded.Raise();
  Log(ANALYTICS_EVENT::Main_Menu);
  AdManager::Instance().OnMainMenuLoaded();
  ShowAdConsentPopup();
}

void UIManager::HideMainMenu() { Show(mainMenu, false); }

void UIManager::MainMenuPlayClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::MAIN_MENU_PLAY)) return;
  GameState::Set(GAMESTATE::LOADING_GAMEPLAY);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  ShowTransition(0);
}

void UIManager::MainMenuToGameplay() {
  GameManager::Instance().ResetGameArea();
  HideMainMenu();
  Show(mainMenuGooglePlayGamesButton, false);
  PrepareRunBehindCover();
}

void UIManager::PrepareRunBehindCover() {
  Show(tapIndicator, true);
  ShowIngameMenu();
  if (ingameCountdownLabel) ingameCountdownLabel->text = "3";
  Show(ingameCountdown, true);
  GameManager::Instance().InitGame();
  HideTransition(false);
}

void UIManager::MainMenuSettingsClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::MAIN_MENU_SETTINGS)) return;
  HardwareManager::Vibrate(Vibration::ImpactLight);
  ShowSettingsMenu(false);
}

void UIManager::MainMenuSocialClicked() {
  Click(SOUND::BUTTON_CLICK);
  SocialManager& social = SocialManager::Instance();
  if (social.IsLoggedInToGooglePlay()) {
    social.GooglePlayGamesLogOut();
  } else {
    social.GooglePlayGamesLogIn();
  }
}

// The inventory is reached through the coin counter.
void UIManager::MainMenuInventoryClicked() {}

void UIManager::CurrencyAmountClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::COIN_COUNTER)) return;
  const GAMESTATE state = GameState::Current();
  GameState::Set(GAMESTATE::LOADING_INVENTORY_MENU);
  if (state == GAMESTATE::MAIN_MENU) {
    HideMainMenu();
  } else {
    HideGameEndMenu();
  }
  ShowInventoryMenu(false);
}

void UIManager::Pause() {
  gamestateToReturnAfterUnpause = GameState::Current();
  Time::timeScale = 0;
  GameManager::Instance().Pause();
  Tweens::PauseAll();
  // Shown after the tweens are held, so the menu's own pop-in still plays.
  Show(pauseMenu, true);
  GameState::Set(GAMESTATE::PAUSED);
  Log(ANALYTICS_EVENT::Pause);
}

void UIManager::Unpause() {
  Show(pauseMenu, false);
  GameManager::Instance().Unpause();
  Time::timeScale = 1;
  Tweens::ResumeAll();
  GameState::Set(gamestateToReturnAfterUnpause);
  Log(ANALYTICS_EVENT::Unpause);
}

void UIManager::IngamePauseClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::PAUSE)) return;
  HardwareManager::Vibrate(Vibration::ImpactLight);
  Pause();
}

void UIManager::PauseMenuUnpauseClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::RESUME)) return;
  GameState::Set(GAMESTATE::RETURNING_TO_GAMEPLAY);
  Unpause();
}

void UIManager::ShowExitGameMenu() {
  Log(ANALYTICS_EVENT::ExitGame_Menu);
  Show(exitGameMenu, true);
  Show(dialogBackground, true);
  GameState::Set(GAMESTATE::EXITGAME_MENU);
}

void UIManager::ExitGameMenuNoClicked() {
  if (!MayMove(MenuPress::EXIT_NO)) return;
  Show(exitGameMenu, false);
  Show(dialogBackground, false);
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::ExitGameMenuYesClicked() {
  if (!MayMove(MenuPress::EXIT_YES)) return;
  Log(ANALYTICS_EVENT::Quit_Game);
  Application::Quit();
}

void UIManager::OnDeviceBackButtonClicked() {
  if (Showing(messageOverlay) || ServiceWindowTookBackButton()) return;
  if (const MenuMove* move = MenuMoves::ForBack(GameState::Current())) (this->*move->act)();
}

bool UIManager::MayMove(MenuPress press) {
  const GAMESTATE state = GameState::Current();
  if (MenuMoves::Allows(press, state)) return true;
  DebugLog::Write(std::string(MenuMoves::Of(press).handler) + " ignored in " + std::string(Name(state)));
  return false;
}

void UIManager::OnGameWentToBackground() {
  const GAMESTATE state = GameState::Current();
  if (state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE) Pause();
}

void UIManager::OnGameCameToForeground() {
  if (takingScreenshot && Showing(messageOverlay)) {
    takingScreenshot = false;
    HideMessageOverlay();
  }
  if (Showing(gameEndMenu)) StartRoutine(WaitAndCheckSignIn());
}

// The player may have signed out in the service's own screen while away.
Routine UIManager::WaitAndCheckSignIn() {
  co_await WaitSeconds{SIGN_IN_CHECK_DELAY};
  const GamesService* games = SocialManager::Games();
  if (!games || !games->IsAuthenticated() || games->PlayerId().empty())
    SocialManager::Instance().SetLoggedOutState();
}

}  // namespace vel
