/*
 * Runs the settings window: it reads the stored settings into icons, flips them on a click, moves
 * between pages and opens links. Sound, music and vibration change at once, while notifications go
 * through NotificationManager and get their icon from NotificationsAnswered. Pages are switched
 * only through ShowPage, and the language texts are written both by Open and by ShowLanguage.
 */
#include "ui/screens/SettingsScreen.h"

#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/NotificationManager.h"
#include "text/TextKeys.h"
#include "ui/DesktopLinks.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
#include "ui/Popup.h"
#include "ui/screens/CreditsText.h"

namespace vel {

using namespace menu_actions;

namespace {

void SetIcon(Text* label, bool on, std::string_view iconOn, std::string_view iconOff) {
  if (label) label->text = std::string(on ? iconOn : iconOff);
}

}  // namespace

// The shared path of the link buttons: sound, then the event, then the page, so the click is
// logged whether or not the page opens.
void SettingsScreen::OpenLink(ANALYTICS_EVENT event, std::string_view url) const {
  Click(SOUND::BUTTON_CLICK);
  Log(event);
  desktop_links::OpenWebPage(message, std::string(url));
}

// Reads each setting afresh on every opening, so the icons are right even if a value changed
// elsewhere since. The window is shown last, with its labels already written.
void SettingsScreen::Open() const {
  const DataManager& data = DataManager::Instance();
  SetIcon(soundButtonLabel, data.GetSettingsSoundEnabled(), icons::ICON_SOUNDS_ON, icons::ICON_SOUNDS_OFF);
  SetIcon(vibrationButtonLabel, data.GetSettingsVibrationEnabled(), icons::ICON_VIBRATION_ON,
          icons::ICON_VIBRATION_OFF);
  SetIcon(musicButtonLabel, data.GetSettingsMusicEnabled(), icons::ICON_MUSIC_ON, icons::ICON_MUSIC_OFF);
  SetIcon(notificationButtonLabel, data.GetSettingsNotificationsEnabled(), icons::ICON_NOTIFICATION_ON,
          icons::ICON_NOTIFICATION_OFF);
  if (languageButtonLabel)
    languageButtonLabel->text = LocalizationManager::Instance().GetActiveLanguageName();
  MarkActiveLanguage();
  WriteCredits();
  if (window) window->Show(false);
}

// Closed while still coming in, the window goes at once rather than staying
// over the main menu.
void SettingsScreen::Close() const {
  if (window) window->Hide(window->Animating());
}

void SettingsScreen::MusicClicked() const {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  // The old value is read once, before the flip, and the rest follows from it. If music was on,
  // false is stored, the music is switched off, the off icon appears and Settings_Music_Off is
  // logged.
  const bool was = data.GetSettingsMusicEnabled();
  data.SetSettingsMusicEnabled(!was);
  AudioManager::Instance().SetMusic(!was);
  SetIcon(musicButtonLabel, !was, icons::ICON_MUSIC_ON, icons::ICON_MUSIC_OFF);
  Log(was ? ANALYTICS_EVENT::Settings_Music_Off : ANALYTICS_EVENT::Settings_Music_On);
}

void SettingsScreen::SoundClicked() const {
  // Asked for before the setting flips, so the click that turns sound off is still requested while
  // sound is on.
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  const bool was = data.GetSettingsSoundEnabled();
  data.SetSettingsSoundEnabled(!was);
  AudioManager::Instance().SetSound(!was);
  SetIcon(soundButtonLabel, !was, icons::ICON_SOUNDS_ON, icons::ICON_SOUNDS_OFF);
  Log(was ? ANALYTICS_EVENT::Settings_Sound_Off : ANALYTICS_EVENT::Settings_Sound_On);
}

void SettingsScreen::VibrationClicked() const {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  const bool was = data.GetSettingsVibrationEnabled();
  data.SetSettingsVibrationEnabled(!was);
  SetIcon(vibrationButtonLabel, !was, icons::ICON_VIBRATION_ON, icons::ICON_VIBRATION_OFF);
  if (was) {
    Log(ANALYTICS_EVENT::Settings_Vibration_Off);
  } else {
    Log(ANALYTICS_EVENT::Settings_Vibration_On);
    // The player feels the setting just turned on.
    HardwareManager::Vibrate(Vibration::ImpactLight);
  }
}

// The icon is left alone here, because turning notifications on or off is the manager's work;
// NotificationsAnswered sets it from the outcome. Without a manager only the click is played.
void SettingsScreen::NotificationsClicked() const {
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

void SettingsScreen::NotificationsAnswered(bool enabled) const {
  SetIcon(notificationButtonLabel, enabled, icons::ICON_NOTIFICATION_ON, icons::ICON_NOTIFICATION_OFF);
}

// Switches the given page on and the others off in one pass, so two pages never stay up together.
// Missing pages are skipped, and a null page would hide them all. A new page has to join this list
// and BackOnePage.
void SettingsScreen::ShowPage(const SceneObject* page) const {
  for (SceneObject* each : {mainPage, languagesPage, creditsPage, comfort.page}) {
    if (each) each->SetActive(each == page);
  }
}

// Goes through the same handlers as the on-screen back buttons, so sound and event match. False
// means no sub-page was showing, and the caller has to deal with the step back itself.
bool SettingsScreen::BackOnePage() const {
  if (Showing(languagesPage)) {
    LanguageBackClicked();
  } else if (Showing(creditsPage)) {
    CreditsBackClicked();
  } else if (Showing(comfort.page)) {
    ComfortBackClicked();
  } else {
    return false;
  }
  return true;
}

void SettingsScreen::LanguageClicked() const {
  Click(SOUND::BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Language_Menu);
  ShowPage(languagesPage);
}

void SettingsScreen::LanguageBackClicked() const {
  Click(SOUND::BACK_BUTTON_CLICK);
  // Going back is logged as a visit to the main settings page, as it is from the other sub-pages.
  Log(ANALYTICS_EVENT::Settings_Menu);
  ShowPage(mainPage);
}

void SettingsScreen::CreditsClicked() const {
  Click(SOUND::BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Credits_Menu);
  ShowPage(creditsPage);
}

void SettingsScreen::CreditsBackClicked() const {
  Click(SOUND::BACK_BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Menu);
  ShowPage(mainPage);
}

void SettingsScreen::ComfortClicked() const {
  Click(SOUND::BUTTON_CLICK);
  // Refreshed before it is shown, so the page does not appear with old values.
  comfort.Refresh();
  ShowPage(comfort.page);
}

void SettingsScreen::ComfortBackClicked() const {
  Click(SOUND::BACK_BUTTON_CLICK);
  Log(ANALYTICS_EVENT::Settings_Menu);
  ShowPage(mainPage);
}

// Rewrites this screen's own texts in the active language, so it has to run after the language has
// changed. The title is written here and not in Open.
void SettingsScreen::ShowLanguage() const {
  const LocalizationManager& localization = LocalizationManager::Instance();
  if (languageButtonLabel) languageButtonLabel->text = localization.GetActiveLanguageName();
  if (titleLabel) titleLabel->text = localization.Get(text_keys::SETTINGS);
  MarkActiveLanguage();
  WriteCredits();
}

void SettingsScreen::WriteCredits() const {
  SetText(creditsHeaderLabel, CreditsHeader());
  SetText(creditsListLabel, CreditsList());
}

// The language in use stands out in the list: its button in the main colour, with a tick.
void SettingsScreen::MarkActiveLanguage() const {
  // The language's enum value serves as an index, so languageButtons and languageTicks must both
  // be in the enum's order. With value 2 active, the third button takes activeLanguageColor and
  // the third tick shows.
  const std::size_t active = static_cast<std::size_t>(LocalizationManager::Instance().GetActiveLanguage());
  for (std::size_t i = 0; i < languageButtons.size(); ++i) {
    if (languageButtons[i]) languageButtons[i]->color = i == active ? activeLanguageColor : languageColor;
  }
  // A loop of its own, because the list of ticks need not be as long as the list of buttons. Ticks
  // that do not match are hidden, which clears the one of the previous language.
  for (std::size_t i = 0; i < languageTicks.size(); ++i) Show(languageTicks[i], i == active);
}

// This and the link handlers after it differ only in the event and the address they pass; the two
// have to be kept in step when a link is added.
void SettingsScreen::HomepageClicked() const {
  OpenLink(ANALYTICS_EVENT::Link_Website, GameConfig::DEVELOPER_HOMEPAGE_URL);
}

void SettingsScreen::FacebookClicked() const {
  OpenLink(ANALYTICS_EVENT::Link_Facebook, GameConfig::DEVELOPER_FACEBOOK_URL);
}

void SettingsScreen::TwitterClicked() const {
  OpenLink(ANALYTICS_EVENT::Link_Twitter, GameConfig::DEVELOPER_TWITTER_URL);
}

void SettingsScreen::InstagramClicked() const {
  OpenLink(ANALYTICS_EVENT::Link_Instagram, GameConfig::DEVELOPER_INSTAGRAM_URL);
}

void SettingsScreen::MoreGamesClicked() const {
  OpenLink(ANALYTICS_EVENT::Link_MoreGames, GameConfig::DEVELOPER_STORE_URL);
}

void SettingsScreen::PrivacyPolicyClicked() const {
  OpenLink(ANALYTICS_EVENT::Link_PrivacyPolicy, GameConfig::DEVELOPER_PRIVACY_POLICY_URL);
}

}  // namespace vel
