#pragma once
#include <array>
#include <cstdint>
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
#include "platform/ui/Canvas.h"
#include "ui/MenuMoves.h"

namespace vel {

class Button;
class CanvasConfig;
class NativeShare;
class Popup;
class TimerButton;
class UIScrollView;
class UIScrollViewItem;
struct InventoryCategory;
struct InventoryObject;
struct LeaderboardsScreen;

// The one UI canvas and every move of the game state between its menus: the
// start-up cover, the main menu, the settings window, the run's transition
// and HUD, pause, the exit question, the continue window and the game-end menu. It also shows
// what the game session asks for through GameplayView.
class UIManager : public GenericSingleton<UIManager>, public GameplayView {
 public:
  enum class MANAGER_STATE : int { NONE = 0, CHANGING_ACTIVE_BALLS = 1 };

  // Scene references, set by the main scene.
  CanvasConfig* canvasMainConfig = nullptr;
  // Start-up cover and transition.
  RectTransform* transitionOverlayRect = nullptr;
  Image* transitionOverlayImage = nullptr;
  SceneObject* transition = nullptr;
  std::array<RectTransform*, 5> transitionParts{};
  Text* transitionLabel = nullptr;
  // Main menu.
  SceneObject* mainMenu = nullptr;
  TimerButton* mainMenuGiftTimerButton = nullptr;
  SceneObject* mainMenuGooglePlayGamesButton = nullptr;
  Text* mainMenuGooglePlayGamesButtonSigninLabel = nullptr;
  // Settings window and its three pages.
  Popup* settingsMenu = nullptr;
  SceneObject* settingsSubmenuMain = nullptr;
  SceneObject* settingsSubmenuLanguages = nullptr;
  SceneObject* settingsSubmenuCredits = nullptr;
  Text* settingsMenuTitleLabel = nullptr;
  Text* settingsMenuLanguageButtonLabel = nullptr;
  Text* settingsMenuMusicButtonLabel = nullptr;
  Text* settingsMenuSoundButtonLabel = nullptr;
  Text* settingsMenuNotificationButtonLabel = nullptr;
  Text* settingsMenuVibrationButtonLabel = nullptr;
  SceneObject* settingsMenuVibrationButton = nullptr;
  // Consent popup and cross-promotion panel over the main menu.
  SceneObject* popupAdConsent = nullptr;
  SceneObject* crosspromoMenu = nullptr;
  RectTransform* crosspromoAdImageRect = nullptr;
  Image* crosspromoAdImage = nullptr;
  // Our own screens of the games service.
  SceneObject* leaderboardsScreen = nullptr;
  Text* leaderboardsScreenBestLabel = nullptr;
  Text* leaderboardsScreenTotalLabel = nullptr;
  Text* leaderboardsScreenPlaceLabel = nullptr;
  SceneObject* achievementsScreen = nullptr;
  Text* achievementsScreenListLabel = nullptr;
  // In-game overlay.
  SceneObject* ingameHud = nullptr;
  Text* ingameScoreLabel = nullptr;
  SceneObject* ingameCountdown = nullptr;
  Text* ingameCountdownLabel = nullptr;
  SceneObject* tapIndicator = nullptr;
  SceneObject* ingameActivePowerup = nullptr;
  std::vector<SceneObject*> ingamePowerupIcons;
  RectTransform* ingameActivePowerupProgressBar = nullptr;
  int ingameActivePowerupProgressBarAnimationId = 0;
  SceneObject* ingamePowerupBonusMessage = nullptr;
  Text* ingamePowerupBonusLabel = nullptr;
  SceneObject* ingameBonusMessage = nullptr;
  Text* ingameBonusMessageLabel = nullptr;
  SceneObject* ingameLevelOverlay = nullptr;
  Image* ingameLevelOverlayImage = nullptr;
  Text* ingameLevelOverlayLabel = nullptr;
  SceneObject* ingameTutorial = nullptr;
  SceneObject* ingameTutorialFinger = nullptr;
  SceneObject* qualityLevelIndicator = nullptr;
  SceneObject* qualityLevelCogLeft = nullptr;
  SceneObject* qualityLevelCogRight = nullptr;
  RectTransform* flyingCurrencyGroup = nullptr;
  // Coin counter.
  SceneObject* currencyAmount = nullptr;
  Button* currencyAmountButton = nullptr;
  Text* currencyAmountLabel = nullptr;
  // Pause and exit question.
  SceneObject* pauseMenu = nullptr;
  SceneObject* exitGameMenu = nullptr;
  SceneObject* dialogBackground = nullptr;
  // Continue window.
  Popup* continueGameMenu = nullptr;
  Text* continueGameMenuSoftCurrencyLabel = nullptr;
  Image* continueGameMenuCountdownImage = nullptr;
  Text* continueGameMenuCountdownLabel = nullptr;
  // Game-end menu.
  SceneObject* gameEndMenu = nullptr;
  Text* gameEndMenuScoreLabel = nullptr;
  Text* gameEndMenuBestScoreLabel = nullptr;
  Text* gameEndMenuLeaderboardsButtonIconLabel = nullptr;
  Text* gameEndMenuAchievementsButtonIconLabel = nullptr;
  Text* shareScreenshotScoreLabel = nullptr;
  Text* shareScreenshotBestScoreLabel = nullptr;
  SceneObject* fxConfetti = nullptr;
  // The OS share sheet's handle; without it the share button does nothing.
  NativeShare* nativeShare = nullptr;
  // Inventory: the balls' carousel, the balls drawn over the canvas by
  // ui3DObjectsCamera; a locked ball is all in lockedItemMaterial's one dark
  // colour and shows the lock icon.
  SceneObject* inventoryMenu = nullptr;
  UIScrollView* inventoryScrollView = nullptr;
  Button* inventoryMenuSelectButton = nullptr;
  Text* inventoryMenuSelectButtonLabel = nullptr;
  Text* inventoryMenuSelectButtonIconLabel = nullptr;
  SceneObject* lockIcon = nullptr;
  Color lockedItemMaterial{0.2f, 0.22f, 0.28f, 1};
  UIScrollViewItem* focusedScrollViewItem = nullptr;
  InventoryCategory* focusedScrollViewInventoryCategory = nullptr;
  InventoryObject* focusedScrollViewInventoryObject = nullptr;
  // Gift menu and the notification question over it.
  SceneObject* giftMenu = nullptr;
  SceneObject* giftMenu3dGift = nullptr;
  SceneObject* ui3DObjectsCamera = nullptr;
  // The layer that camera draws and the world's camera leaves out.
  int ui3DObjectsLayer = 0;
  SceneObject* giftMenuOpenGiftButton = nullptr;
  Text* giftMenuRewardLabel = nullptr;
  RectTransform* giftMenuRewardLabelTransform = nullptr;
  Text* giftMenuOneMoreLabel = nullptr;
  Button* giftMenuWatchVideoButton = nullptr;
  SceneObject* gitMenuBackButton = nullptr;
  Popup* notificationMenu = nullptr;
  // Message overlay.
  SceneObject* messageOverlay = nullptr;
  RectTransform* messageOverlayIcon = nullptr;
  Text* messageOverlayIconLabel = nullptr;
  Text* messageOverlayLabel = nullptr;
  // The main button of each menu, pressed by the keyboard's Enter.
  std::vector<Button*> mainButtons;

  // Runtime values.
  static inline glm::vec2 currencyAmountFlyToPosition{0.0f};
  GAMESTATE gamestateToReturnAfterUnpause = GAMESTATE::NONE;
  int continueGameCounter = 10;
  // The finished run the game-end menu shows.
  RunResult shownRun;
  int giftReward = 0;
  bool continueGameMenuTimerActive = false;
  bool takingScreenshot = false;
  std::string shareText;
  RoutineHandle coroutineCurrencyCounter;
  bool coroutineCurrencyCounterActive = false;
  std::array<bool, 2> managerStates{};

  static inline Event<> OnMainMenuLoaded;
  static inline Event<> OnTransitionVisible;
  static inline Event<> OnTransitionHidden;

  // Main menu, pause, exit question, back button (UIManager.cpp).
  void ShowMainMenu();
  void HideMainMenu();
  void MainMenuPlayClicked();
  void MainMenuSettingsClicked();
  void MainMenuGiftClicked();
  void MainMenuSocialClicked();
  void MainMenuInventoryClicked();
  void CurrencyAmountClicked();
  void IngamePauseClicked();
  void PauseMenuUnpauseClicked();
  void Pause();
  void Unpause();
  void ShowExitGameMenu();
  void ExitGameMenuYesClicked();
  void ExitGameMenuNoClicked();
  void OnDeviceBackButtonClicked();
  void PopupAnimationDone() {}

  // Continue window and game-end menu (UIManagerEndMenus.cpp).
  void ShowContinueGameMenu();
  void HideContinueGameMenu();
  void ContinueGameMenuContinueWithCurrencyClicked();
  void ContinueGameMenuContinueWithVideoClicked();
  void ContinueGameMenuBackgroundClicked();
  void ContinueGameMenuCloseClicked();
  void ShowGameEndMenu(bool shouldShowVideo);
  void HideGameEndMenu();
  void GameEndMenuPlayAgainClicked();
  void GameEndMenuHomeClicked();
  void GameEndMenuGiftClicked();
  void GameEndMenuShareScoreClicked();
  void GameEndShareScreenshot();
  void GameEndMenuAchievementsClicked();
  void GameEndMenuLeaderboardsClicked();
  void GameEndMenuRateGameClicked();

  // Settings window (UIManagerSettings.cpp).
  void ShowSettingsMenu(bool animate);
  void HideSettingsMenu(bool animate);
  void SettingsMenuCloseClicked();
  void SettingsMenuMusicClicked();
  void SettingsMenuSoundClicked();
  void SettingsMenuNotificationsClicked();
  void SettingsMenuVibrationClicked();
  void SettingsMenuLanguageClicked();
  void SettingsMenuLanguageBackClicked();
  void SettingsMenuSetLanguageClicked(int language);
  // Every label of the scene, shown or not, in the language at this index of the table.
  void ApplyLanguage(int language);
  void SettingsMenuCreditsClicked();
  void SettingsMenuCreditsBackClicked();
  void SettingsMenuHomepageClicked();
  void SettingsMenuFacebookClicked();
  void SettingsMenuTwitterClicked();
  void SettingsMenuInstagramClicked();
  void SettingsMenuMoreGamesClicked();
  void SettingsMenuPrivacyPolicyClicked();
  // Inventory (UIManagerInventory.cpp).
  void ShowInventoryMenu(bool animate);
  void ShowInventoryCategory(int categoryIndex);
  void InventoryMenuSelectButtonClicked();
  void InventoryBackClicked();
  void HideInventoryMenu(bool animate);

  // Start-up cover, transition, message overlay (UIManagerOverlays.cpp).
  void TweenOutTransitionOverlay();
  void ShowTransition(int level) override;
  void HideTransition(bool hideText) override;
  void ShowMessageOverlay(const std::string& text, bool showIcon, std::string_view icon, bool autoClose,
                          bool iconRotate);
  void HideMessageOverlay();

  // Consent popup, cross-promotion panel, the games service's screens (UIManagerServices.cpp).
  void ShowAdConsentPopup();
  void AdConsentOkClicked();
  void CrosspromoMenuCloseClicked();
  void CrosspromoMenuAdClicked();
  void GamesServiceScreenCloseClicked();

  // In-game overlay (UIManagerIngame.cpp).
  void ShowIngameMenu();
  void HideIngameMenu();
  void CreateScoreIncrease(int score, glm::vec3 worldPosition) override;
  void CreateSpeechBubble(glm::vec3 worldPosition) override;
  void CreateIngameFlyingCurrency(glm::vec3 worldPosition) override;
  void ShowIngameActivePowerup(POWERUP powerup, float duration) override;
  void HideActivePowerup() override;
  void ShowPowerupBonus(int bonus, POWERUP powerup) override;
  void HidePowerupBonus() override;
  void ShowBonusMessage(const std::string& text);
  void ShowIngameLevelOverlay(int level);
  void HideIngameLevelOverlay();
  void HideIngameTutorialText();
  void ShowQualityLevelIndicator();
  void HideQualityLevelIndicator();

  // Gift menu and the notification question (UIManagerGift.cpp).
  void ShowGiftMenu(bool animate);
  void HideGiftMenu(bool animate);
  void GiftMenuOpenGiftClicked();
  void GiftMenuWatchVideoClicked();
  void GiftMenuBackClicked();
  void ShowNotificationMenu(bool animate);
  void HideNotificationMenu(bool animate);
  void NotificationMenuYesClicked();
  void NotificationMenuCloseClicked();
  // The notification manager's answer: it closes the question, or shows on the settings' toggle.
  void OnNotificationsEnabled(bool enabled);
  void SettingsMenuNotificationsAnswered(bool enabled);

  // Coin counter and flying coins (UIManagerCurrency.cpp).
  void InitCurrencyAmount(CURRENCY_TYPE currency);
  void OnCurrencyAmountUpdated(CURRENCY_TYPE currency, int newAmount, int oldAmount);
  Routine UpdateCurrencyAmount(CURRENCY_TYPE currency, int newAmount, int oldAmount, bool animateCounter,
                               float startDelay);
  void CreateFlyingCurrency(CURRENCY_TYPE currency, int amount, glm::vec2 center, float maxOffsetFromCenter,
                            glm::vec2 target, bool addCurrencyWhenDone, float startDelay);

  // Canvas position, relative to the canvas centre, of a point in the world.
  glm::vec2 CanvasPositionOf(glm::vec3 worldPosition) const;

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
  void OnScoreUpdated(std::int64_t score);
  void NotificationMenuAnswered();
  void ShowSettingsPage(const SceneObject* page);
  void OnCrosspromoAdShow();
  void OnCrosspromoAdCloseClicked();
  void OnLeaderboardsScreenRequested(const LeaderboardsScreen& screen);
  void OnAchievementsScreenRequested();
  void AddServiceListeners();
  void RemoveServiceListeners();
  // The windows of the services take the back button first; true when one did.
  bool ServiceWindowTookBackButton();
  void OnScrollViewFocused(UIScrollViewItem& item);
  void SetCurrencyAmountText(int amount, const std::string& tag);
  void GiftShrunk();
  void FlyCoin(std::size_t slot);
  void CoinArrived(std::size_t slot);
  void PressVisibleMainButton();
  // Whether the press is a move the menus allow now; a refused one is logged.
  bool MayMove(MenuPress press);
  void BehindTransitionCover();
  void AfterTransition();
  void MainMenuToGameplay();
  void PrepareRunBehindCover();
  void EndContinueInGameEndMenu();
  void SetContinueCounter(int counter);
  void PlaceOnFlyingGroup(SceneObject& object, glm::vec2 canvasPosition);
  Routine StartGameCountdownTimer();
  void OnRunFinished(const RunResult& run);
  Routine ContinueCountdown(int start);
  Routine WaitAndHideMessageOverlay();
  Routine WaitAndCheckSignIn();
  Routine HopMessageIcon();
  RoutineHandle coroutineGameContinue;
  RoutineHandle messageIconHop;
  std::string currencyStringBuilder;
  // A coin on its way to the counter; slots without a coin are free.
  struct FlyingCoin {
    SceneObject* coin = nullptr;
    RectTransform* rect = nullptr;
    glm::vec2 from{0.0f};
    glm::vec2 target{0.0f};
    CURRENCY_TYPE type = CURRENCY_TYPE::NONE;
    bool addCurrencyWhenDone = false;
  };
  std::vector<FlyingCoin> flyingCoins;
};

}  // namespace vel
