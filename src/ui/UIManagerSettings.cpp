#include <string>
#include <string_view>
#include <vector>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "marketing/AnalyticsManager.h"
#include "platform/Scene.h"
#include "platform/os/Links.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/NotificationManager.h"
#include "services/SocialManager.h"
#include "text/LocalizationManager.h"
#include "text/Localize.h"
#include "text/TextKeys.h"
#include "ui/CanvasConfig.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
#include "ui/Popup.h"
#include "ui/TimerButton.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

namespace {

void SetIcon(Text* label, bool on, std::string_view iconOn, std::string_view iconOff) {
  if (label) label->text = std::string(on ? iconOn : iconOff);
}

void OpenLink(ANALYTICS_EVENT event, std::string_view url) {
  Click(SOUND::BUTTON_CLICK);
  Log(event);
  Links::OpenUrl(std::string(url));
}

}  // namespace

void UIManager::ShowSettingsMenu(bool) {
  const DataManager& data = DataManager::Instance();
  SetIcon(settingsMenuSoundButtonLabel, data.GetSettingsSoundEnabled(), icons::ICON_SOUNDS_ON,
          icons::ICON_SOUNDS_OFF);
  SetIcon(settingsMenuVibrationButtonLabel, data.GetSettingsVibrationEnabled(), icons::ICON_VIBRATION_ON,
          icons::ICON_VIBRATION_OFF);
  // Music and notifications too, so the window never opens on a stale icon.
  SetIcon(settingsMenuMusicButtonLabel, data.GetSettingsMusicEnabled(), icons::ICON_MUSIC_ON,
          icons::ICON_MUSIC_OFF);
  SetIcon(settingsMenuNotificationButtonLabel, data.GetSettingsNotificationsEnabled(),
          icons::ICON_NOTIFICATION_ON, icons::ICON_NOTIFICATION_OFF);
  if (settingsMenuLanguageButtonLabel)
    settingsMenuLanguageButtonLabel->text = LocalizationManager::Instance().GetActiveLanguageName();
  if (settingsMenu) settingsMenu->Show(false);
  GameState::Set(GAMESTATE::SETTINGS_MENU);
}

// Closed while still coming in, the window goes at once rather than staying
// over the main menu.
void UIManager::HideSettingsMenu(bool) {
  if (settingsMenu) settingsMenu->Hide(settingsMenu->Animating());
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::SettingsMenuCloseClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::SETTINGS_CLOSE)) return;
  HideSettingsMenu(false);
}

void UIManager::SettingsMenuMusicClicked() {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  const bool was = data.GetSettingsMusicEnabled();
  data.SetSettingsMusicEnabled(!was);
  AudioManager::Instance().SetMusic(!was);
  SetIcon(settingsMenuMusicButtonLabel, !was, icons::ICON_MUSIC_ON, icons::ICON_MUSIC_OFF);
  Log(was ? ANALYTICS_EVENT::Settings_Music_Off : ANALYTICS_EVENT::Settings_Music_On);
}

void UIManager::SettingsMenuSoundClicked() {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  const bool was = data.GetSettingsSoundEnabled();
  data.SetSettingsSoundEnabled(!was);
  AudioManager::Instance().SetSound(!was);
  SetIcon(settingsMenuSoundButtonLabel, !was, icons::ICON_SOUNDS_ON, icons::ICON_SOUNDS_OFF);
  Log(was ? ANALYTICS_EVENT::Settings_Sound_Off : ANALYTICS_EVENT::Settings_Sound_On);
}

void UIManager::SettingsMenuVibrationClicked() {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  const bool was = data.GetSettingsVibrationEnabled();
  data.SetSettingsVibrationEnabled(!was);
  SetIcon(settingsMenuVibrationButtonLabel, !was, icons::ICON_VIBRATION_ON, icons::ICON_VIBRATION_OFF);
  if (was) {
    Log(ANALYTICS_EVENT::Settings_Vibration_Off);
  } else {
    Log(ANALYTICS_EVENT::Settings_Vibration_On);
    // The player feels the setting just turned on.
    HardwareManager::Vibrate(Vibration::ImpactLight);
  }
}

// The notification manager changes the setting; its answer sets the icon.
void UIManager::SettingsMenuNotificationsClicked() {
  Click(SOUND::BUTTON_TOGGLE);
  if (!NotificationManager::Exists()) return;
  NotificationManager& notifications = NotificationManager::Instance();
  if (DataManager::Instance().GetSettingsNotificationsEnabled()) {
    Log(ANALYTICS_EVENT::Settings_Notifications_Off);
    notifications.DisableLocalNotifications();
  } else {
    Log(ANALYTICS_EVENT::Settings_Notifications_On);
    notifications.EnableLocalNotifications();
  }
}

void UIManager::SettingsMenuNotificationsAnswered(bool enabled) {
  SetIcon(settingsMenuNotificationButtonLabel, enabled, icons::ICON_NOTIFICATION_ON,
          icons::ICON_NOTIFICATION_OFF);
}

void UIManager::ShowSettingsPage(const SceneObject* page) {
  for (SceneObject* each : {settingsSubmenuMain, settingsSubmenuLanguages, settingsSubmenuCredits}) {
    if (each) each->SetActive(each == page);
  }
}

void UIManager::SettingsMenuLanguageClicked() {
  Click(SOUND::BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Language_Menu);
  ShowSettingsPage(settingsSubmenuLanguages);
}

void UIManager::SettingsMenuLanguageBackClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Menu);
  ShowSettingsPage(settingsSubmenuMain);
}

void UIManager::SettingsMenuSetLanguageClicked(int language) {
  Click(SOUND::BUTTON_CLICK);
  ApplyLanguage(language);
  ShowSettingsPage(settingsSubmenuMain);
}

void UIManager::ApplyLanguage(int language) {
  LocalizationManager& localization = LocalizationManager::Instance();
  localization.SetActiveLanguage(language);
  if (settingsMenuLanguageButtonLabel)
    settingsMenuLanguageButtonLabel->text = localization.GetActiveLanguageName();
  if (settingsMenuTitleLabel) settingsMenuTitleLabel->text = localization.Get(text_keys::SETTINGS);
  if (mainMenuGiftTimerButton) mainMenuGiftTimerButton->UpdateLanguage();
  // Every other label of the scene reads its text again, on every canvas, hidden ones included.
  std::vector<Localize*> labels;
  const SceneObject& canvas = canvasMainConfig ? canvasMainConfig->Object() : Object();
  if (const Scene* scene = canvas.GetScene()) {
    for (const SceneObject* root : scene->Roots()) root->GetComponentsInChildren(labels, true);
  }
  for (Localize* label : labels) label->Refresh();
  if (mainMenuGooglePlayGamesButtonSigninLabel)
    SocialManager::Instance().SetSignInLabel(mainMenuGooglePlayGamesButtonSigninLabel);
}

void UIManager::SettingsMenuCreditsClicked() {
  Click(SOUND::BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Credits_Menu);
  ShowSettingsPage(settingsSubmenuCredits);
}

void UIManager::SettingsMenuCreditsBackClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Menu);
  ShowSettingsPage(settingsSubmenuMain);
}

void UIManager::SettingsMenuHomepageClicked() {
  OpenLink(ANALYTICS_EVENT::Link_Website, GameConfig::DEVELOPER_HOMEPAGE_URL);
}

void UIManager::SettingsMenuFacebookClicked() {
  OpenLink(ANALYTICS_EVENT::Link_Facebook, GameConfig::DEVELOPER_FACEBOOK_URL);
}

void UIManager::SettingsMenuTwitterClicked() {
  OpenLink(ANALYTICS_EVENT::Link_Twitter, GameConfig::DEVELOPER_TWITTER_URL);
}

void UIManager::SettingsMenuInstagramClicked() {
  OpenLink(ANALYTICS_EVENT::Link_Instagram, GameConfig::DEVELOPER_INSTAGRAM_URL);
}

void UIManager::SettingsMenuMoreGamesClicked() {
  OpenLink(ANALYTICS_EVENT::Link_MoreGames, GameConfig::DEVELOPER_STORE_URL);
}

void UIManager::SettingsMenuPrivacyPolicyClicked() {
  OpenLink(ANALYTICS_EVENT::Link_PrivacyPolicy, GameConfig::DEVELOPER_PRIVACY_POLICY_URL);
}

}  // namespace vel
