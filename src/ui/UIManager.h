#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/CurrencyType.h"
#include "config/Enums.h"
#include "framework/GenericSingleton.h"
#include "gameplay/GameplayView.h"
#include "gameplay/RunSession.h"
#include "platform/Routine.h"
#include "ui/MenuMoves.h"
#include "ui/MuteKey.h"
#include "ui/focus/MenuFocus.h"
#include "ui/screens/AchievementsWindow.h"
#include "ui/screens/AdConsentPopup.h"
#include "ui/screens/CoinCounter.h"
#include "ui/screens/ContinueScreen.h"
#include "ui/screens/CrosspromoWindow.h"
#include "ui/screens/ExitQuestion.h"
#include "ui/screens/GameEndScreen.h"
#include "ui/screens/GiftScreen.h"
#include "ui/screens/HudScreen.h"
#include "ui/screens/InventoryScreen.h"
#include "ui/screens/LeaderboardsWindow.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MessageOverlay.h"
#include "ui/screens/NotificationQuestion.h"
#include "ui/screens/PauseScreen.h"
#include "ui/screens/ScreenRecordMenu.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/screens/SignInButton.h"
#include "ui/screens/TransitionScreen.h"
#include "ui/screens/WorldLabels.h"

namespace vel {

class Button;
class CanvasConfig;
class UIScrollViewItem;
struct LeaderboardsScreen;

// The one UI canvas and every move of the game state between its screens.
// Each screen holds its own references and the work done inside it; this
// controller owns the screens, the moves between them (checked against
// MenuMoves) and the handlers the buttons bind by name. It also shows what
// the game session asks for through GameplayView.
class UIManager : public GenericSingleton<UIManager>, public GameplayView {
  // Composed label texts are built here, one builder the screens share.
  std::string currencyStringBuilder;

 public:
  enum class MANAGER_STATE : int { NONE = 0, CHANGING_ACTIVE_BALLS = 1 };

  // Scene references, set by the main scene.
  CanvasConfig* canvasMainConfig = nullptr;
  // The camera that draws the menus' 3D models over the canvas, and the layer
  // it draws, which the world's camera leaves out.
  SceneObject* ui3DObjectsCamera = nullptr;
  int ui3DObjectsLayer = 0;
  // The main button of each menu, where the keys' focus starts.
  std::vector<Button*> mainButtons;
  MenuFocus focus{mainButtons};

  // The screens, back to front as the scene lays them out.
  WorldLabels worldLabels{currencyStringBuilder};
  HudScreen hud;
  MainMenuScreen mainMenu;
  SignInButton signIn{message};
  InventoryScreen inventory{currencyStringBuilder};
  GiftScreen gift;
  MessageOverlay message{*this};
  GameEndScreen gameEnd{currencyStringBuilder, message};
  CoinCounter coinCounter{*this, worldLabels};
  ContinueScreen continueMenu{*this, currencyStringBuilder};
  PauseScreen pause;
  ScreenRecordMenu screenRecord;
  ExitQuestion exitQuestion;
  SettingsScreen settings{message};
  NotificationQuestion notification;
  LeaderboardsWindow leaderboards;
  AchievementsWindow achievements;
  CrosspromoWindow crosspromo;
  AdConsentPopup adConsent{*this};
  TransitionScreen transition{currencyStringBuilder};

  std::array<bool, 2> managerStates{};
  MuteKey muteKey;

  static inline Event<> OnMainMenuLoaded;
  static inline Event<> OnTransitionVisible;
  static inline Event<> OnTransitionHidden;

  // Main menu, pause, exit question, back button (UIManager.cpp).
  void ShowMainMenu();
  void HideMainMenu() { mainMenu.Show(false); }
  void MainMenuPlayClicked();
  void MainMenuSettingsClicked();
  void MainMenuGiftClicked();
  void MainMenuSocialClicked() { signIn.Clicked(); }
  // The inventory is reached through the coin counter.
  void MainMenuInventoryClicked() {}
  void CurrencyAmountClicked();
  void IngamePauseClicked();
  void PauseMenuUnpauseClicked();
  void Pause() { pause.Pause(); }
  void Unpause() { pause.Unpause(); }
  void ShowExitGameMenu();
  void ExitGameMenuYesClicked();
  void ExitGameMenuNoClicked();
  void OnDeviceBackButtonClicked();
  void PopupAnimationDone() {}

  // Continue window and game-end menu (UIManagerEndMenus.cpp).
  void ShowContinueGameMenu();
  void HideContinueGameMenu() { continueMenu.Hide(); }
  void ContinueGameMenuContinueWithCurrencyClicked();
  // No rewarded video is ever available, so this only clicks.
  void ContinueGameMenuContinueWithVideoClicked();
  void ContinueGameMenuBackgroundClicked();
  void ContinueGameMenuCloseClicked();
  void ShowGameEndMenu(bool shouldShowVideo);
  void HideGameEndMenu() { gameEnd.Hide(); }
  void GameEndMenuPlayAgainClicked();
  void GameEndMenuHomeClicked();
  void GameEndMenuGiftClicked();
  void GameEndMenuShareScoreClicked() { gameEnd.ShareScoreClicked(); }
  void GameEndShareScreenshot() { gameEnd.ShareScreenshot(); }
  // Signed out, these sign in, saying so; signed in, they open our screens of the service.
  void GameEndMenuAchievementsClicked();
  void GameEndMenuLeaderboardsClicked();
  void GameEndMenuRateGameClicked();

  // Watching a kept run again, in a window of its own (UIManagerReplays.cpp).
  void GameEndMenuWatchClicked();
  void LeaderboardsWatchBestClicked();

  // The screen-record button and menu (UIManagerRecording.cpp).
  // No games service offers a capture overlay here, so the button opens the game's own menu.
  void ScreenrecordClicked();
  void ShowScreenrecordMenu();
  void ScreenrecordMenuCloseClicked();
  void ScreenrecordMenuRecordClicked();
  void ScreenrecordMenuLivestreamClicked();
  void ScreenrecordMenuStopClicked();
  void ScreenrecordMenuFacecamClicked();
  void ScreenrecordMenuMicrophoneClicked();
  // Record or Stop, as the recorder stands.
  void UpdateScreenrecordMenuButtons();
  // The button shows where clips can be made; the argument asks nothing of it.
  void SetScreenRecordButtonVisibility(bool visible);

  // Settings window (UIManagerSettings.cpp).
  void ShowSettingsMenu(bool animate);
  void HideSettingsMenu(bool animate);
  void SettingsMenuCloseClicked();
  void SettingsMenuMusicClicked() { settings.MusicClicked(); }
  void SettingsMenuSoundClicked() { settings.SoundClicked(); }
  void SettingsMenuNotificationsClicked() { settings.NotificationsClicked(); }
  void SettingsMenuVibrationClicked() { settings.VibrationClicked(); }
  void SettingsMenuLanguageClicked() { settings.LanguageClicked(); }
  void SettingsMenuLanguageBackClicked() { settings.LanguageBackClicked(); }
  void SettingsMenuSetLanguageClicked(int language);
  // Every label of the scene, shown or not, in the language at this index of the table.
  void ApplyLanguage(int language);
  void SettingsMenuCreditsClicked() { settings.CreditsClicked(); }
  void SettingsMenuCreditsBackClicked() { settings.CreditsBackClicked(); }
  void SettingsMenuHomepageClicked() { settings.HomepageClicked(); }
  void SettingsMenuFacebookClicked() { settings.FacebookClicked(); }
  void SettingsMenuTwitterClicked() { settings.TwitterClicked(); }
  void SettingsMenuInstagramClicked() { settings.InstagramClicked(); }
  void SettingsMenuMoreGamesClicked() { settings.MoreGamesClicked(); }
  void SettingsMenuPrivacyPolicyClicked() { settings.PrivacyPolicyClicked(); }
  void SettingsMenuNotificationsAnswered(bool enabled) { settings.NotificationsAnswered(enabled); }

  // Inventory (UIManagerInventory.cpp).
  void ShowInventoryMenu(bool animate);
  void ShowInventoryCategory(int categoryIndex);
  void InventoryMenuSelectButtonClicked();
  void InventoryBackClicked();
  void HideInventoryMenu(bool animate);

  // Start-up cover, transition, message overlay (UIManagerOverlays.cpp).
  void TweenOutTransitionOverlay() { transition.FadeOutCover(); }
  void ShowTransition(int level) override;
  void HideTransition(bool hideText) override;
  void ShowMessageOverlay(const std::string& text, bool showIcon, std::string_view icon, bool autoClose,
                          bool iconRotate) {
    message.Show(text, showIcon, icon, autoClose, iconRotate);
  }
  void HideMessageOverlay() { message.Hide(); }

  // Consent popup, cross-promotion panel, the games service's screens (UIManagerServices.cpp).
  void ShowAdConsentPopup() { adConsent.ShowIfDue(); }
  void AdConsentPrivacyPolicyClicked();
  void AdConsentOkClicked();
  void CrosspromoMenuCloseClicked();
  void CrosspromoMenuAdClicked();
  void GamesServiceScreenCloseClicked();

  // In-game overlay (UIManagerIngame.cpp).
  void ShowIngameMenu() { hud.Show(); }
  void HideIngameMenu() { hud.Hide(); }
  void CreateScoreIncrease(int score, glm::vec3 worldPosition) override {
    worldLabels.CreateScoreIncrease(score, worldPosition);
  }
  void CreateSpeechBubble(glm::vec3 worldPosition) override { worldLabels.CreateSpeechBubble(worldPosition); }
  void CreateIngameFlyingCurrency(glm::vec3 worldPosition, int coins) override;
  void ShowIngameActivePowerup(POWERUP powerup, float duration) override {
    hud.ShowActivePowerup(powerup, duration);
  }
  void HideActivePowerup() override { hud.HideActivePowerup(); }
  void ShowPowerupBonus(int bonus, POWERUP powerup) override { hud.ShowPowerupBonus(bonus, powerup); }
  void HidePowerupBonus() override { hud.HidePowerupBonus(); }
  void ShowBonusMessage(const std::string& text) { hud.ShowBonusMessage(text); }
  void ShowIngameLevelOverlay(int level) { hud.ShowLevelOverlay(level); }
  void HideIngameLevelOverlay() { hud.HideLevelOverlay(); }
  void HideIngameTutorialText() { hud.HideTutorialText(); }
  void ShowQualityLevelIndicator() { hud.ShowQualityIndicator(); }
  void HideQualityLevelIndicator() { hud.HideQualityIndicator(); }

  // Gift menu and the notification question (UIManagerGift.cpp).
  void ShowGiftMenu(bool animate);
  void HideGiftMenu(bool animate);
  void GiftMenuOpenGiftClicked();
  // No rewarded video exists on this platform, so the button only clicks.
  void GiftMenuWatchVideoClicked();
  void GiftMenuBackClicked();
  void ShowNotificationMenu(bool animate);
  void HideNotificationMenu(bool animate);
  void NotificationMenuYesClicked();
  void NotificationMenuCloseClicked();
  // The notification manager's answer: it closes the question, or shows on the settings' toggle.
  void OnNotificationsEnabled(bool enabled);

  // Coin counter and flying coins.
  void InitCurrencyAmount(CURRENCY_TYPE currency) { coinCounter.Init(currency); }
  void OnCurrencyAmountUpdated(CURRENCY_TYPE currency, int newAmount, int oldAmount) {
    coinCounter.OnAmountUpdated(currency, newAmount, oldAmount, message.Showing());
  }
  void CreateFlyingCurrency(CURRENCY_TYPE currency, int amount, glm::vec2 center, float maxOffsetFromCenter,
                            glm::vec2 target, int bringing, float startDelay) {
    coinCounter.CreateFlyingCurrency(currency, amount, center, maxOffsetFromCenter, target, bringing,
                                     startDelay);
  }

  // Canvas position, relative to the canvas centre, of a point in the world.
  glm::vec2 CanvasPositionOf(glm::vec3 worldPosition) const {
    return worldLabels.CanvasPositionOf(worldPosition);
  }

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLocalManagersInitialized();
  void OnObjectPoolsInitialized();
  void OnCanvasConfigUpdated();
  void OnScreenResized();
  void OnGameWentToBackground();
  void OnGameCameToForeground();
  void NotificationMenuAnswered();
  void OnLeaderboardsScreenRequested(const LeaderboardsScreen& screen) { leaderboards.Show(screen); }
  void OnAchievementsScreenRequested() { achievements.Show(); }
  void AddServiceListeners();
  void RemoveServiceListeners();
  void AddRecordingListeners();
  void RemoveRecordingListeners();
  // A word on the clip made, or on why none was; both go to the error output as well.
  void OnScreenRecordingSaved(const std::string& path);
  void OnScreenRecordingFailed(const std::string& why);
  void WatchRun(const std::optional<std::string>& file);
  // A window of the services, or a page of the settings, takes the back button first; true when one did.
  bool WindowTookBackButton();
  void GiftShrunk();
  void PressVisibleMainButton();
  // The keys that act in any menu: M mutes, the pad's Start pauses and resumes, a lost pad pauses.
  void TakeKeys();
  void PressMuteKey();
  // Whether the press is a move the menus allow now; a refused one is logged.
  bool MayMove(MenuPress press);
  void BehindTransitionCover();
  void AfterTransition();
  void MainMenuToGameplay();
  void PrepareRunBehindCover();
  void EndContinueInGameEndMenu();
  void CloseInventoryToMainMenu();
  void OnRunFinished(const RunResult& run);
};

}  // namespace vel
