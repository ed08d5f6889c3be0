/*
 * Turns the game's events, the keys and the button clicks into changes of screen and game state.
 * OnEnable subscribes the handlers that OnDisable removes. At start-up the local managers' event
 * fades the cover, and the pools' event builds the demo scene and opens the main menu. The click
 * handlers here ask MayMove before they act, so a press that does not suit the current state
 * changes nothing. Update reads the keys each frame and sends many of them through those same
 * handlers.
 */
#include "ui/UIManager.h"
#include "ui/MenuActions.h"

#include "data/DataManager.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayView.h"
#include "marketing/AdManager.h"
#include "platform/DebugLog.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/MotionPreference.h"
#include "services/NotificationManager.h"
#include "services/ScreenshotManager.h"
#include "ui/CanvasConfig.h"
#include "ui/Slider.h"
#include "ui/UIScrollView.h"

namespace vel {

using namespace menu_actions;

void UIManager::Init() {
  // The cover goes up first and stays until OnLocalManagersInitialized fades it.
  transition.Cover();
  managerStates.fill(false);
  currencyStringBuilder.clear();
  hud.HideQualityIndicator();
  gameEnd.SetServiceIcons();
  initialized = true;
}

void UIManager::OnEnable() {
  GameplayView::active = this;
  // Each handler is added under this object as its key, and the lambdas hold a plain pointer to
  // it. An Add here needs its Remove in OnDisable, or an event could call into an object that is
  // gone.
  StartupEvents::OnLocalManagersInitialized.Add(this, [this] { OnLocalManagersInitialized(); });
  CanvasConfig::OnCanvasConfigUpdated.Add(this, [this] { OnCanvasConfigUpdated(); });
  Screen::OnResized.Add(this, [this] { OnScreenResized(); });
  PoolManager::OnObjectPoolsInitialized.Add(this, [this] { OnObjectPoolsInitialized(); });
  HardwareManager::OnDeviceBackButtonClicked.Add(this, [this] { OnDeviceBackButtonClicked(); });
  HardwareManager::OnGameWentToBackground.Add(this, [this] { OnGameWentToBackground(); });
  HardwareManager::OnGameCameToForeground.Add(this, [this] { OnGameCameToForeground(); });
  GameManager::OnContinueOffered.Add(this, [this](const RunResult&) { ShowContinueGameMenu(); });
  GameManager::OnRunFinished.Add(this, [this](const RunResult& run) { OnRunFinished(run); });
  GameManager::OnScoreUpdated.Add(this, [this](std::int64_t score) { hud.ShowScore(score); });
  DataManager::OnCurrencyAmountUpdated.Add(this, [this](Currency::TYPE type, int newAmount, int oldAmount) {
    OnCurrencyAmountUpdated(type, newAmount, oldAmount);
  });
  NotificationManager::OnNotificationsEnabled.Add(this, [this](bool on) { OnNotificationsEnabled(on); });
  MotionPreference::OnDesktopAnimationsChanged.Add(this, [this] { settings.comfort.ShowReduceMotion(); });
  ScreenshotManager::OnScreenshotAvailable.Add(this, [this] { gameEnd.ShareScreenshot(); });
  UIScrollView::OnScrollViewFocused.Add(
      this, [this](UIScrollView&, UIScrollViewItem& item) { inventory.Focus(item); });
  AddServiceListeners();
  AddRecordingListeners();
}

void UIManager::OnDisable() {
  // Cleared only if it is still this one, so a view that has since taken its place is kept.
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
  MotionPreference::OnDesktopAnimationsChanged.Remove(this);
  ScreenshotManager::OnScreenshotAvailable.Remove(this);
  UIScrollView::OnScrollViewFocused.Remove(this);
  RemoveServiceListeners();
  RemoveRecordingListeners();
}

void UIManager::OnNotificationsEnabled(bool enabled) {
  // Both menus get their answer through the same event, so the state decides which one takes it.
  // In other states the answer changes nothing here.
  if (GameState::Current() == GAMESTATE::NOTIFICATION_MENU) {
    NotificationMenuAnswered();
  } else if (GameState::Current() == GAMESTATE::SETTINGS_MENU) {
    settings.NotificationsAnswered(enabled);
  }
}

void UIManager::Update() {
  TakeKeys();
  // TakeKeys has already updated the focus, so this goes by the focus as it stands in this frame.
  if (!focus.Focused() && Input::SubmitPressed()) PressVisibleMainButton();
}

void UIManager::TakeKeys() {
  if (Input::MutePressed()) PressMuteKey();
  const GAMESTATE state = GameState::Current();
  const bool playing = state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE;
  // An unplugged pad stops the run as leaving the window does.
  if (Input::PadLost() && playing) pause.Pause();
  if (Input::PausePressed()) {
    if (playing) IngamePauseClicked();
    // Tests the state read at the top, not the current one, so the press that has just paused the
    // run does not resume it at once.
    if (state == GAMESTATE::PAUSED) PauseMenuUnpauseClicked();
  }
  // The ring is built once, in the first frame that has a canvas.
  if (!focus.RingBuilt() && canvasMainConfig && canvasMainConfig->canvas)
    focus.BuildRing(*canvasMainConfig->canvas);
  const bool inventoryOpen = Showing(inventory.root);
  // A focused slider takes left and right as steps of its value.
  Slider* slider = focus.Focused() ? focus.Focused()->Object().GetComponent<Slider>() : nullptr;
  focus.Update(MenuFocus::TakesKeysIn(state), inventoryOpen || slider);
  // The slider was looked up before the focus update, so the step goes to the one focused when the
  // key was pressed.
  if (slider && Input::SideStepPressed() != 0) slider->StepBy(Input::SideStepPressed());
}

void UIManager::PressMuteKey() {
  const DataManager& data = DataManager::Instance();
  const MuteKey::Switches turn =
      muteKey.TogglesFor({data.GetSettingsMusicEnabled(), data.GetSettingsSoundEnabled()});
  // The clicks flip their settings. With music on and sound off, the first press turns music off;
  // the next finds both off and turns music alone back on.
  if (turn.music) SettingsMenuMusicClicked();
  if (turn.sound) SettingsMenuSoundClicked();
}

// Enter does what a click on the visible menu's main button does, where no
// button has the focus (a window still sliding in).
void UIManager::PressVisibleMainButton() {
  for (Button* button : mainButtons) {
    // The first button in the list that is shown and can be pressed takes the key, and the return
    // keeps one press from clicking two.
    if (button && button->interactable && button->IsActiveAndEnabled()) {
      button->Click();
      return;
    }
  }
}

void UIManager::OnCanvasConfigUpdated() {
  if (canvasMainConfig) CoinCounter::MeasureFlyTo(*canvasMainConfig);
}

void UIManager::OnScreenResized() {
  // The canvas takes the new size now rather than at its next update, so the
  // coins' target is measured on the canvas as it will be drawn.
  if (!canvasMainConfig || !canvasMainConfig->canvasScaler) return;
  canvasMainConfig->canvasScaler->Apply();
  OnCanvasConfigUpdated();
}

void UIManager::CreateIngameFlyingCurrency(glm::vec3 worldPosition, int coins) {
  // The coins start at the world point's place on the canvas, with no spread and no delay, and fly
  // to the counter's measured target.
  coinCounter.CreateFlyingCurrency(CURRENCY_TYPE::COINS, coins, worldLabels.CanvasPositionOf(worldPosition),
                                   0, CoinCounter::flyToPosition, coins, 0);
}

void UIManager::OnLocalManagersInitialized() {
  signIn.HandLabelToService();
  coinCounter.Init(CURRENCY_TYPE::COINS);
  // This desktop has nothing to vibrate.
  Show(settings.vibrationButton, false);
  transition.FadeOutCover();
  // The first start's settings reach the file now, not only when the app leaves.
  DataManager::Instance().SaveAllData();
  AudioManager::Instance().PlaySound(SOUND::TRAFFIC);
}

void UIManager::OnObjectPoolsInitialized() {
  // The collection and the demo scene are made before the menu opens over them.
  inventory.LoadCollection();
  GameManager::Instance().CreateDemoScene();
  ShowMainMenu();
}

void UIManager::ShowMainMenu() {
  signIn.Show();
  mainMenu.Show(true);
  // Set before OnMainMenuLoaded is raised, so its listeners already find the main menu as the
  // state.
  GameState::Set(GAMESTATE::MAIN_MENU);
  OnMainMenuLoaded.Raise();
  Log(ANALYTICS_EVENT::Main_Menu);
  AdManager::Instance().OnMainMenuLoaded();
  adConsent.ShowIfDue();
}

void UIManager::MainMenuPlayClicked() {
  Click(SOUND::BUTTON_CLICK);
  // The click sound comes before this check, so a refused press is still heard.
  if (!MayMove(MenuPress::MAIN_MENU_PLAY)) return;
  // Set before the transition starts, so further presses are checked against the loading state,
  // not the main menu.
  GameState::Set(GAMESTATE::LOADING_GAMEPLAY);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  ShowTransition(0);
}

// Swaps the main menu for a new run while the transition hides the screen. The game area is reset
// before PrepareRunBehindCover sets up the run.
void UIManager::MainMenuToGameplay() {
  GameManager::Instance().ResetGameArea();
  mainMenu.Show(false);
  signIn.Hide();
  PrepareRunBehindCover();
}

void UIManager::PrepareRunBehindCover() {
  hud.ShowBeforeCountdown();
  GameManager::Instance().InitGame();
  // Comes last, or the player would see the run being set up.
  HideTransition(false);
}

void UIManager::MainMenuSettingsClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::MAIN_MENU_SETTINGS)) return;
  HardwareManager::Vibrate(Vibration::ImpactLight);
  ShowSettingsMenu(false);
}

void UIManager::CurrencyAmountClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::COIN_COUNTER)) return;
  // Read before it is overwritten below, since it tells which screen the counter was pressed on
  // and so which one to hide.
  const GAMESTATE state = GameState::Current();
  GameState::Set(GAMESTATE::LOADING_INVENTORY_MENU);
  if (state == GAMESTATE::MAIN_MENU) {
    mainMenu.Show(false);
  } else {
    gameEnd.Hide();
  }
  ShowInventoryMenu(false);
}

void UIManager::IngamePauseClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::PAUSE)) return;
  HardwareManager::Vibrate(Vibration::ImpactLight);
  pause.Pause();
}

void UIManager::PauseMenuUnpauseClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::RESUME)) return;
  // The pause key resumes only from PAUSED, so while this state stands it does not start a second
  // return.
  GameState::Set(GAMESTATE::RETURNING_TO_GAMEPLAY);
  pause.Unpause();
}

void UIManager::ShowExitGameMenu() {
  Log(ANALYTICS_EVENT::ExitGame_Menu);
  exitQuestion.Show(true);
  GameState::Set(GAMESTATE::EXITGAME_MENU);
}

void UIManager::ExitGameMenuNoClicked() {
  if (!MayMove(MenuPress::EXIT_NO)) return;
  exitQuestion.Show(false);
  // The main menu was not hidden under the question, so setting the state is enough. ShowMainMenu
  // would log the menu and raise its event again.
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::ExitGameMenuYesClicked() {
  if (!MayMove(MenuPress::EXIT_YES)) return;
  // Logged first, as nothing after Quit can be counted on to run.
  Log(ANALYTICS_EVENT::Quit_Game);
  Application::Quit();
}

void UIManager::OnDeviceBackButtonClicked() {
  // A message on show swallows the back button, then an open window may take it; what is left goes
  // to the state's own move.
  if (message.Showing() || WindowTookBackButton()) return;
  // ForBack gives null where back does nothing; otherwise act is a member function, called on this
  // object.
  if (const MenuMove* move = MenuMoves::ForBack(GameState::Current())) (this->*move->act)();
}

bool UIManager::MayMove(MenuPress press) {
  const GAMESTATE state = GameState::Current();
  if (MenuMoves::Allows(press, state)) return true;
  // The log names the handler and the state, enough to tell which press came at the wrong moment.
  DebugLog::Write(std::string(MenuMoves::Of(press).handler) + " ignored in " + std::string(Name(state)));
  return false;
}

void UIManager::OnGameWentToBackground() {
  const GAMESTATE state = GameState::Current();
  // Only a run in play is paused; a menu or a run already paused stays as it is.
  if (state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE) pause.Pause();
}

void UIManager::OnGameCameToForeground() {
  // Closes the message left up by a screenshot; other messages stay until they are dismissed.
  if (gameEnd.takingScreenshot && message.Showing()) {
    gameEnd.takingScreenshot = false;
    message.Hide();
  }
  // The sign-in may have changed while the game was away, so the game-end menu has it checked
  // again.
  if (Showing(gameEnd.root)) StartRoutine(SignInButton::WaitAndCheckSignIn());
}

}  // namespace vel
