#pragma once

namespace vel {

class Popup;
class SceneObject;
class Text;

// The settings window: the toggles, the links, and its language and credits pages.
class SettingsScreen {
 public:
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
  void ShowPage(const SceneObject* page) const;
  // The window's own words in the language just chosen.
  void ShowLanguage() const;
  void HomepageClicked() const;
  void FacebookClicked() const;
  void TwitterClicked() const;
  void InstagramClicked() const;
  void MoreGamesClicked() const;
  void PrivacyPolicyClicked() const;
};

}  // namespace vel
