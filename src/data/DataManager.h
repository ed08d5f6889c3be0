#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/SoundLevels.h"
#include "data/Currency.h"
#include "data/MotionChoice.h"
#include "data/Wallet.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// The player's data in memory for the whole run: wallets, counters, gift
// times, settings switches and the notification and games-service
// bookkeeping. Read from the save store once at start-up, written back on
// going to the background and on quitting; a few values are saved at once.
class DataManager : public GenericSingleton<DataManager> {
 public:
  using Time = std::int64_t;  // Unix seconds

  static inline Event<> OnDataManagerInitialized;
  // (currency as asked for, new amount, old amount)
  static inline Event<Currency::TYPE, int, int> OnCurrencyAmountUpdated;

  // The games service's sign-in state as it is now; save-all records it. Set by the services above
  // this floor; unset, the flag keeps what the sign-in outcome last set.
  std::function<bool()> gamesServiceSignedIn;

  std::vector<Wallet> playerWallets{Wallet(0, 0, Currency::TYPE::COINS)};
  int walletCount = 1;
  int defaultWalletIndex = 0;

  Time previousBootupTime = 0;
  int gamePlayerOpenedGifts = 0;
  std::string currencyStringBuilder;

  // The currency table; the COINS entry comes first.
  std::vector<Currency> currencies;
  int defaultCurrencyIndex = 0;

  bool IsFirstBoot() const { return firstBoot; }
  int GetBootups() const { return bootups; }

  int GetTotalPlayedGames() const { return gameTotalPlayedGames; }
  void SetTotalPlayedGames(int games) { gameTotalPlayedGames = games; }
  void AddPlayedGame() { ++gameTotalPlayedGames; }

  Time GetPreviousGiftOpenedTime() const { return previousGiftOpenedTime; }
  // Also saved at once.
  void SetPreviousGiftOpenedTime(Time time);
  // Counts a gift, saves the count and the time at once and schedules the
  // next gift reminder.
  void AddOpenedGift();
  Time GetGiftInterval() const;
  // Seconds until the next gift may be opened; 0 or less means now.
  Time GetTimeUntilNextGift() const;

  Time GetPreviousInterstitialAdTime() const { return previousInterstitialAdTime; }
  void SetPreviousInterstitialAdTime(Time time) { previousInterstitialAdTime = time; }
  Time GetPreviousRewardedAdTime() const { return previousRewardedAdTime; }
  void SetPreviousRewardedAdTime(Time time) { previousRewardedAdTime = time; }
  Time GetPreviousCrosspromoAdTime() const { return previousCrosspromoAdTime; }
  void SetPreviousCrosspromoAdTime(Time time) { previousCrosspromoAdTime = time; }

  bool GetSettingsMusicEnabled() const { return settingsMusicEnabled; }
  void SetSettingsMusicEnabled(bool on) { settingsMusicEnabled = on; }
  bool GetSettingsSoundEnabled() const { return settingsSoundEnabled; }
  void SetSettingsSoundEnabled(bool on) { settingsSoundEnabled = on; }
  // Percent, 0 to 100; a value outside is clamped.
  int GetSettingsMusicVolume() const { return settingsMusicVolume; }
  void SetSettingsMusicVolume(int percent);
  int GetSettingsSoundVolume() const { return settingsSoundVolume; }
  void SetSettingsSoundVolume(int percent);
  bool GetSettingsVibrationEnabled() const { return settingsVibrationEnabled; }
  void SetSettingsVibrationEnabled(bool on) { settingsVibrationEnabled = on; }
  bool GetSettingsNotificationsEnabled() const { return settingsNotificationsEnabled; }
  void SetSettingsNotificationsEnabled(bool on) { settingsNotificationsEnabled = on; }
  bool GetSettingsTargetedAdsEnabled() const { return settingsTargetedAdsEnabled; }
  void SetSettingsTargetedAdsEnabled(bool on) { settingsTargetedAdsEnabled = on; }
  bool GetSettingsCameraEnabled() const { return settingsCameraEnabled; }
  void SetSettingsCameraEnabled(bool on) { settingsCameraEnabled = on; }
  bool GetSettingsMicrophoneEnabled() const { return settingsMicrophoneEnabled; }
  void SetSettingsMicrophoneEnabled(bool on) { settingsMicrophoneEnabled = on; }

  bool GetCameraPermissionRequested() const { return cameraPermissionRequested; }
  void SetCameraPermissionRequested(bool asked) { cameraPermissionRequested = asked; }
  bool GetMicrophonePermissionRequested() const { return microphonePermissionRequested; }
  void SetMicrophonePermissionRequested(bool asked) { microphonePermissionRequested = asked; }
  bool GetNotificationsPermissionRequested() const { return notificationsPermissionRequested; }
  void SetNotificationsPermissionRequested(bool asked) { notificationsPermissionRequested = asked; }

  int GetSettingsGiftNotificationId() const { return settingsGiftNotificationId; }
  void SetSettingsGiftNotificationId(int id) { settingsGiftNotificationId = id; }
  int GetSettingsComebackNotificationId() const { return settingsComebackNotificationId; }
  void SetSettingsComebackNotificationId(int id) { settingsComebackNotificationId = id; }
  int GetGiftsBeforeNotificationPermission() const { return giftsBeforeNotificationPermission; }
  void SetGiftsBeforeNotificationPermission(int gifts) { giftsBeforeNotificationPermission = gifts; }
  int GetNotificationsTimesDeclined() const { return notificationsTimesDeclined; }
  void SetNotificationsTimesDeclined(int times) { notificationsTimesDeclined = times; }
  void IncreaseNotificationsTimesDeclined() { ++notificationsTimesDeclined; }

  bool GetGooglePlayGamesFirstLogInDisplayed() const { return settingsGooglePlayGamesFirstLogInDisplayed; }
  void SetGooglePlayGamesFirstLogInDisplayed(bool shown) {
    settingsGooglePlayGamesFirstLogInDisplayed = shown;
  }
  bool GetGooglePlayGamesGamesLoggedIn() const { return settingsGooglePlayGamesPlayerIsLoggedIn; }
  void SetGooglePlayGamesGamesLoggedIn(bool in) { settingsGooglePlayGamesPlayerIsLoggedIn = in; }
  // The street's colour-blind-safe palette; the street takes a change on the next frame.
  bool GetSettingsColourSafe() const { return settingsColourSafe; }
  void SetSettingsColourSafe(bool on) { settingsColourSafe = on; }
  // Until the player answers, motion follows the desktop's own setting.
  MotionChoice GetSettingsReduceMotion() const { return MotionChoiceFromSaved(settingsReduceMotion); }
  void SetSettingsReduceMotion(bool reduce) {
    settingsReduceMotion = static_cast<int>(reduce ? MotionChoice::REDUCE : MotionChoice::FULL);
  }

  // Writes every value of the save-all list, then every wallet.
  void SaveAllData();
  // What a finished run changes: the played-games count and the wallets.
  void SaveRunTotals();

  // None (nullptr) when there are several wallets and none is of this type.
  Wallet* GetCurrencyWallet(Currency::TYPE type);
  const Wallet* GetCurrencyWallet(Currency::TYPE type) const;
  int GetCurrencyAmount(Currency::TYPE type) const;
  void AddCurrency(int amount, Currency::TYPE type, bool saveToDisk);
  void RemoveCurrency(int amount, Currency::TYPE type, bool saveToDisk);
  Currency GetCurrency(Currency::TYPE type) const;
  Currency GetDefaultCurrency() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Read and written through the operations above.
  bool firstBoot = false;
  int bootups = 0;
  int gameTotalPlayedGames = 0;
  Time previousInterstitialAdTime = 0;
  Time previousRewardedAdTime = 0;
  Time previousCrosspromoAdTime = 0;
  Time previousGiftOpenedTime = 0;
  bool settingsMusicEnabled = true;
  bool settingsSoundEnabled = true;
  int settingsMusicVolume = SoundLevels::VOLUME_PERCENT_MAX;
  int settingsSoundVolume = SoundLevels::VOLUME_PERCENT_MAX;
  bool cameraPermissionRequested = false;
  bool settingsCameraEnabled = false;
  bool microphonePermissionRequested = false;
  bool settingsMicrophoneEnabled = false;
  bool notificationsPermissionRequested = false;
  bool settingsNotificationsEnabled = false;
  int giftsBeforeNotificationPermission = 0;
  int notificationsTimesDeclined = 0;
  int settingsGiftNotificationId = 0;
  int settingsComebackNotificationId = 0;
  bool settingsVibrationEnabled = true;
  bool settingsTargetedAdsEnabled = true;
  bool settingsGooglePlayGamesFirstLogInDisplayed = false;
  bool settingsGooglePlayGamesPlayerIsLoggedIn = false;
  bool settingsColourSafe = false;
  int settingsReduceMotion = static_cast<int>(MotionChoice::FOLLOW_DESKTOP);

  void OnStorageManagerInitialized();
  void OnGameWentToBackground();
  void OnGameQuit();
  // With keepLost, keys a damaged file lost keep their first-start values.
  void LoadAll(bool keepLost);
  void LoadWallets();
  Wallet& ChangingWallet(Currency::TYPE type);
  void ChangeCurrency(std::int64_t delta, Currency::TYPE type, bool saveToDisk);
  const std::string& WalletKey(const Wallet& wallet);
};

}  // namespace vel
