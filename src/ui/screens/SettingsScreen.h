#pragma once
#include <string_view>
#include <vector>

#include "config/AnalyticsEvent.h"
#include "platform/Color.h"
#include "ui/screens/ComfortPage.h"

namespace vel {

class Image;
class MessageOverlay;
class Popup;
class SceneObject;
class Text;

// The settings window: the toggles, the links, and its language and credits pages.
class SettingsScreen {
 public:
  explicit SettingsScreen(MessageOverlay& message) : message(message) {}

  Popup* window = nullptr;
  SceneObject* mainPage = nullptr;
  SceneObject* languagesPage = nullptr;
  SceneObject* creditsPage = nullptr;
  Text* titleLabel = nullptr;
  Text* languageButtonLabel = nullptr;
  Text* musicButtonLabel = nullptr;
  Text* soundButtonLabel = nullptr;
  Text* notificationButtonLabel = nullptr;
  Text* vibrationButtonLabel = nullptr;
  SceneObject* vibrationButton = nullptr;
  // One per language of the translation table, in its order: the button's
  // face and the tick that marks the language in use.
  std::vector<Image*> languageButtons;
  std::vector<SceneObject*> languageTicks;
  Color languageColor{};
  Color activeLanguageColor{};
  // The credits page: its header, and the list of libraries and fonts that scrolls.
  Text* creditsHeaderLabel = nullptr;
  Text* creditsListLabel = nullptr;
  ComfortPage comfort;

  // Every toggle's icon is read from the settings, so the window never opens on a stale one.
  void Open() const;
  void Close() const;
  void MusicClicked() const;
  void SoundClicked() const;
  void VibrationClicked() const;
  // The notification manager changes the setting; its answer sets the icon.
  void NotificationsClicked() const;
  void NotificationsAnswered(bool enabled) const;
  void LanguageClicked() const;
  void LanguageBackClicked() const;
  void CreditsClicked() const;
  void CreditsBackClicked() const;
  void ComfortClicked() const;
  void ComfortBackClicked() const;
  void ShowPage(const SceneObject* page) const;
  // The back button on the language, credits or comfort page goes back to the main
  // page; true when it did.
  bool BackOnePage() const;
  // The window's own words in the language just chosen, and the mark on it in the list.
  void ShowLanguage() const;
  void HomepageClicked() const;
  void FacebookClicked() const;
  void TwitterClicked() const;
  void InstagramClicked() const;
  void MoreGamesClicked() const;
  void PrivacyPolicyClicked() const;

 private:
  void OpenLink(ANALYTICS_EVENT event, std::string_view url) const;
  void MarkActiveLanguage() const;
  void WriteCredits() const;

  MessageOverlay& message;
};

}  // namespace vel
