/*
 * Fills the player's data from the save store once the store reports that it is ready, and writes
 * it back in one batch when the game pauses or quits. Start-up decides between a first start and a
 * returning player, loads the fields and then the wallets, and only then announces that the data
 * is ready. Until that point the pause and quit handlers save nothing. Currency changes all pass
 * through one method that limits the amount, saves it if asked and tells the listeners. Wallet
 * keys are built in one shared string, so a key is good only until the next one is built.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/GameConfig.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "framework/HelperManager.h"
#include "platform/Input.h"

namespace vel {

// The handlers capture this, so each one added here needs its matching removal in OnDisable, or an
// event could call into an object that is gone.
void DataManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { OnStorageManagerInitialized(); });
  Application::OnPause.Add(this, [this](bool paused) {
    if (paused) OnGameWentToBackground();
  });
  Application::OnQuit.Add(this, [this] { OnGameQuit(); });
}

void DataManager::OnDisable() {
  StorageManager::OnStorageManagerInitialized.Remove(this);
  Application::OnPause.Remove(this);
  Application::OnQuit.Remove(this);
}

// Runs its body once. A second ready event would otherwise count another boot and load old values
// over the ones changed in play.
void DataManager::OnStorageManagerInitialized() {
  if (initialized) return;
  currencyStringBuilder.clear();
  StorageManager& store = StorageManager::Instance();
  store.LoadSaveFile();
  // A damaged file may have lost the start keys but still hold what the
  // player owns: that is a player who has played before, not a first start.
  // Managers that start before this one may have rewritten it whole already.
  const bool salvaged = store.HasSalvagedDamagedFile();
  if (store.Has(save_keys::PREVIOUS_BOOTUP_TIME) || salvaged) {
    firstBoot = false;
    // A salvaged file may lack this key, and the current time then stands in for it. The boot
    // counter on the next lines reads as 0 when it is lost, so it restarts at 1.
    previousBootupTime = store.Has(save_keys::PREVIOUS_BOOTUP_TIME)
                             ? store.LoadLong(save_keys::PREVIOUS_BOOTUP_TIME)
                             : HelperManager::UnixTimeNow();
    bootups = store.LoadInt(save_keys::BOOTUPS) + 1;
  } else {
    firstBoot = true;
    previousBootupTime = HelperManager::UnixTimeNow();
    bootups = 1;
  }
  // On a first start the fields keep the initial values from their declarations, because loading
  // absent keys would turn switches that start as true into false.
  if (!firstBoot) LoadAll(salvaged);
  // Also needed on a first start, when it gives each wallet its default amount and saves it. All
  // reading has to come before the loaded file data is cleared on the next line.
  LoadWallets();
  store.ClearLoadedSaveFileData();
  store.SaveLong(save_keys::PREVIOUS_BOOTUP_TIME, previousBootupTime);
  store.SaveInt(save_keys::BOOTUPS, bootups);
  // Set before the event is raised, so that listeners find the manager ready and a save they
  // trigger through pause or quit is not skipped.
  initialized = true;
  OnDataManagerInitialized.Raise();
}

namespace {

// Reads key into field. With keepAbsent, a key the file lacks leaves the field
// as it is instead of reading as 0 or false.
template <class T>
void LoadField(const StorageManager& store, const std::string& key, bool keepAbsent, T& field) {
  // The field's own type picks the loader, and any type besides these three stops the build.
  // Changing a field from int to Time therefore also changes how its key is read.
  if constexpr (std::is_same_v<T, bool>) {
    if (!keepAbsent || store.Has(key)) field = store.LoadBool(key);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (!keepAbsent || store.Has(key)) field = store.LoadLong(key);
  } else {
    static_assert(std::is_same_v<T, std::int32_t>);
    if (!keepAbsent || store.Has(key)) field = store.LoadInt(key);
  }
}

}  // namespace

void DataManager::LoadAll(bool keepLost) {
  namespace k = save_keys;
  const StorageManager& store = StorageManager::Instance();
  // For an undamaged save keepLost is false, and an absent key overwrites the field with 0 or
  // false. A new setting whose initial value is something else must go through LoadField with
  // true, as the volumes do, or players with older saves lose that initial value.
  auto load = [&store, keepLost](const std::string& key, auto& field) {
    LoadField(store, key, keepLost, field);
  };
  load(k::PREVIOUS_INTERSTITIAL_AD_TIME, previousInterstitialAdTime);
  load(k::PREVIOUS_REWARDED_AD_TIME, previousRewardedAdTime);
  load(k::PREVIOUS_CROSSPROMO_AD_TIME, previousCrosspromoAdTime);
  load(k::TOTAL_PLAYER_GAMES, gameTotalPlayedGames);
  load(k::PLAYER_OPENED_GIFTS, gamePlayerOpenedGifts);
  load(k::PREVIOUS_GIFT_OPENED_TIME, previousGiftOpenedTime);
  load(k::MUSIC_ENABLED, settingsMusicEnabled);
  load(k::SOUND_ENABLED, settingsSoundEnabled);
  // Saves from before the volumes keep full volume; a damaged value is clamped.
  LoadField(store, k::MUSIC_VOLUME, true, settingsMusicVolume);
  LoadField(store, k::SOUND_VOLUME, true, settingsSoundVolume);
  SetSettingsMusicVolume(settingsMusicVolume);
  SetSettingsSoundVolume(settingsSoundVolume);
  load(k::VIBRATION_ENABLED, settingsVibrationEnabled);
  load(k::CAMERA_PERMISSION_REQUESTED, cameraPermissionRequested);
  load(k::CAMERA_ENABLED, settingsCameraEnabled);
  load(k::MICROPHONE_PERMISSION_REQUESTED, microphonePermissionRequested);
  load(k::MICROPHONE_ENABLED, settingsMicrophoneEnabled);
  load(k::NOTIFICATIONS_PERMISSION_REQUESTED, notificationsPermissionRequested);
  load(k::NOTIFICATIONS_ENABLED, settingsNotificationsEnabled);
  load(k::TARGETED_ADS_ENABLED, settingsTargetedAdsEnabled);
  load(k::GIFT_NOTIFICATION_ID, settingsGiftNotificationId);
  load(k::COMEBACK_NOTIFICATION_ID, settingsComebackNotificationId);
  load(k::GIFTS_BEFORE_NOTIFICATION_PERMISSION, giftsBeforeNotificationPermission);
  load(k::NOTIFICATIONS_TIMES_DECLINED, notificationsTimesDeclined);
  load(k::GOOGLE_PLAY_LOG_IN_DISPLAYED, settingsGooglePlayGamesFirstLogInDisplayed);
  load(k::GOOGLE_PLAY_LOGGED_IN, settingsGooglePlayGamesPlayerIsLoggedIn);
  load(k::COLOUR_SAFE, settingsColourSafe);
  load(k::REDUCE_MOTION, settingsReduceMotion);
}

void DataManager::LoadWallets() {
  StorageManager& store = StorageManager::Instance();
  // Refreshed here because GetCurrencyWallet goes by this count and not by the size of the vector.
  // Code that adds wallets after loading has to update it too.
  walletCount = static_cast<int>(playerWallets.size());
  for (Wallet& wallet : playerWallets) {
    const std::string& key = WalletKey(wallet);
    if (store.Has(key)) {
      wallet.amount = store.LoadInt(key);
    } else {
      // A wallet the save does not know starts at its default and is saved straight away, so the
      // next start finds the key and does not grant the default again.
      wallet.amount = wallet.defaultAmount;
      store.SaveInt(key, wallet.amount);
    }
  }
}

void DataManager::OnGameWentToBackground() {
  // Both flags matter: a pause during start-up, before the load, would write the initial values
  // over the player's real save.
  if (StorageManager::Instance().initialized && initialized) SaveAllData();
}

void DataManager::OnGameQuit() {
  if (StorageManager::Instance().initialized && initialized) SaveAllData();
}

void DataManager::SaveAllData() {
  namespace k = save_keys;
  // The hook may be unset, and calling an empty std::function throws, so it is tested first.
  // Without it the last recorded sign-in flag is saved.
  if (gamesServiceSignedIn) settingsGooglePlayGamesPlayerIsLoggedIn = gamesServiceSignedIn();
  // One write of the file for the whole list, so going to the background costs one flush to the disk.
  std::vector<std::pair<std::string, SaveValue>> entries{
      {k::PREVIOUS_INTERSTITIAL_AD_TIME, previousInterstitialAdTime},
      {k::PREVIOUS_REWARDED_AD_TIME, previousRewardedAdTime},
      {k::PREVIOUS_CROSSPROMO_AD_TIME, previousCrosspromoAdTime},
      {k::TOTAL_PLAYER_GAMES, gameTotalPlayedGames},
      {k::PLAYER_OPENED_GIFTS, gamePlayerOpenedGifts},
      {k::PREVIOUS_GIFT_OPENED_TIME, previousGiftOpenedTime},
      {k::MUSIC_ENABLED, settingsMusicEnabled},
      {k::SOUND_ENABLED, settingsSoundEnabled},
      {k::MUSIC_VOLUME, settingsMusicVolume},
      {k::SOUND_VOLUME, settingsSoundVolume},
      {k::CAMERA_PERMISSION_REQUESTED, cameraPermissionRequested},
      {k::CAMERA_ENABLED, settingsCameraEnabled},
      {k::VIBRATION_ENABLED, settingsVibrationEnabled},
      {k::TARGETED_ADS_ENABLED, settingsTargetedAdsEnabled},
      {k::MICROPHONE_PERMISSION_REQUESTED, microphonePermissionRequested},
      {k::MICROPHONE_ENABLED, settingsMicrophoneEnabled},
      {k::NOTIFICATIONS_PERMISSION_REQUESTED, notificationsPermissionRequested},
      {k::NOTIFICATIONS_ENABLED, settingsNotificationsEnabled},
      {k::GIFT_NOTIFICATION_ID, settingsGiftNotificationId},
      {k::COMEBACK_NOTIFICATION_ID, settingsComebackNotificationId},
      {k::GIFTS_BEFORE_NOTIFICATION_PERMISSION, giftsBeforeNotificationPermission},
      {k::NOTIFICATIONS_TIMES_DECLINED, notificationsTimesDeclined},
      {k::GOOGLE_PLAY_LOG_IN_DISPLAYED, settingsGooglePlayGamesFirstLogInDisplayed},
      {k::GOOGLE_PLAY_LOGGED_IN, settingsGooglePlayGamesPlayerIsLoggedIn},
      {k::COLOUR_SAFE, settingsColourSafe},
      {k::REDUCE_MOTION, settingsReduceMotion},
  };
  // Each entry stores its own copy of the key, which is needed because WalletKey reuses one string
  // for every wallet.
  for (const Wallet& wallet : playerWallets) entries.emplace_back(WalletKey(wallet), wallet.amount);
  StorageManager::Instance().SaveBatch(entries);
}

void DataManager::SetSettingsMusicVolume(int percent) {
  settingsMusicVolume = std::clamp(percent, 0, SoundLevels::VOLUME_PERCENT_MAX);
}

void DataManager::SetSettingsSoundVolume(int percent) {
  settingsSoundVolume = std::clamp(percent, 0, SoundLevels::VOLUME_PERCENT_MAX);
}

// Saves only these values at the end of a run; settings and the other counters wait for
// SaveAllData.
void DataManager::SaveRunTotals() {
  StorageManager& store = StorageManager::Instance();
  store.SaveInt(save_keys::TOTAL_PLAYER_GAMES, gameTotalPlayedGames);
  for (const Wallet& wallet : playerWallets) store.SaveInt(WalletKey(wallet), wallet.amount);
}

void DataManager::SetPreviousGiftOpenedTime(Time time) {
  previousGiftOpenedTime = time;
  StorageManager::Instance().SaveLong(save_keys::PREVIOUS_GIFT_OPENED_TIME, previousGiftOpenedTime);
}

// The count goes up before the time is set, so the wait that starts now is the one for the new
// count: opening the first gift starts a wait of 60 seconds. The permission countdown stops at 0
// and changes only in memory here; SaveAllData writes it.
void DataManager::AddOpenedGift() {
  StorageManager& store = StorageManager::Instance();
  ++gamePlayerOpenedGifts;
  store.SaveInt(save_keys::PLAYER_OPENED_GIFTS, gamePlayerOpenedGifts);
  previousGiftOpenedTime = HelperManager::UnixTimeNow();
  store.SaveLong(save_keys::PREVIOUS_GIFT_OPENED_TIME, previousGiftOpenedTime);
  giftsBeforeNotificationPermission = std::max(0, giftsBeforeNotificationPermission - 1);
}

// The wait grows with the gifts opened so far, in seconds: none before the first gift, one minute
// after it, five minutes after the fourth, and one hour from the eleventh on. The tests run
// upwards, so each one covers only the counts the earlier ones let through; 7 and 8 both give
// 1200.
DataManager::Time DataManager::GetGiftInterval() const {
  const int opened = gamePlayerOpenedGifts;
  if (opened <= 0) return 0;
  if (opened == 1) return 60;
  if (opened == 2) return 120;
  if (opened == 3) return 180;
  if (opened == 4) return 300;
  if (opened <= 6) return 600;
  if (opened <= 8) return 1200;
  if (opened <= 10) return 1800;
  return 3600;
}

DataManager::Time DataManager::GetTimeUntilNextGift() const {
  // With two gifts opened, the last at 1000, and the clock at 1050, this gives 120 + 1000 - 1050 =
  // 70 seconds. It turns negative once the wait is over.
  return GetGiftInterval() + previousGiftOpenedTime - HelperManager::UnixTimeNow();
}

// Returns a reference to the shared string, which the next call overwrites. Use the key at once or
// copy it, and do not hold two of them together.
const std::string& DataManager::WalletKey(const Wallet& wallet) {
  currencyStringBuilder.clear();
  currencyStringBuilder.append(GameConfig::SAVE_WALLET_PREFIX);
  currencyStringBuilder.append(GameConfig::SAVE_SEPARATOR);
  currencyStringBuilder.append(std::to_string(static_cast<int>(wallet.currency)));
  return currencyStringBuilder;
}

Wallet* DataManager::GetCurrencyWallet(Currency::TYPE type) {
  // Runs the const lookup and takes the const off again, which is allowed because this overload is
  // called on an object that is not const.
  return const_cast<Wallet*>(std::as_const(*this).GetCurrencyWallet(type));
}

const Wallet* DataManager::GetCurrencyWallet(Currency::TYPE type) const {
  // A single wallet serves every currency type, even NONE, so the type is not compared. The index
  // must lie within the vector, as it is not checked.
  if (walletCount == 1) return &playerWallets[static_cast<std::size_t>(defaultWalletIndex)];
  if (type == Currency::TYPE::NONE) return nullptr;
  for (const Wallet& wallet : playerWallets) {
    if (wallet.currency == type) return &wallet;
  }
  return nullptr;
}

int DataManager::GetCurrencyAmount(Currency::TYPE type) const {
  const Wallet* wallet = GetCurrencyWallet(type);
  return wallet ? wallet->amount : 0;
}

// With several wallets and no match, the change goes to the first one, whereas GetCurrencyAmount
// reads 0 for the same type. The list must not be empty.
Wallet& DataManager::ChangingWallet(Currency::TYPE type) {
  if (Wallet* wallet = GetCurrencyWallet(type)) return *wallet;
  return playerWallets.front();
}

// The sum is made in 64 bits and then cut to the int range: 2147483640 plus 100 stays at
// 2147483647. The amount is stored and, if asked, saved before the event, so listeners that read
// the wallet see the new value. Without saveToDisk it stays in memory until a later save.
void DataManager::ChangeCurrency(std::int64_t delta, Currency::TYPE type, bool saveToDisk) {
  Wallet& wallet = ChangingWallet(type);
  const int oldAmount = wallet.amount;
  // Amounts have no bounds of their own, but must not wrap around.
  const int newAmount = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{oldAmount} + delta, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  wallet.amount = newAmount;
  if (saveToDisk) StorageManager::Instance().SaveInt(WalletKey(wallet), newAmount);
  OnCurrencyAmountUpdated.Raise(type, newAmount, oldAmount);
}

void DataManager::AddCurrency(int amount, Currency::TYPE type, bool saveToDisk) {
  ChangeCurrency(amount, type, saveToDisk);
}

void DataManager::RemoveCurrency(int amount, Currency::TYPE type, bool saveToDisk) {
  // Widened before the minus sign, because the lowest int has no positive counterpart in 32 bits.
  // A negative amount adds to the wallet.
  ChangeCurrency(-std::int64_t{amount}, type, saveToDisk);
}

Currency DataManager::GetCurrency(Currency::TYPE type) const {
  // COINS takes the entry at the default index without a search, so that index must point at the
  // coins entry.
  if (type == Currency::TYPE::COINS) return GetDefaultCurrency();
  if (type == Currency::TYPE::NONE) return {};
  for (const Currency& currency : currencies) {
    if (currency.type == type) return currency;
  }
  return {};
}

Currency DataManager::GetDefaultCurrency() const {
  // A negative index becomes a huge unsigned number, so the one comparison below catches both ends
  // and an empty table; each gives a blank Currency.
  const auto index = static_cast<std::size_t>(defaultCurrencyIndex);
  return index < currencies.size() ? currencies[index] : Currency{};
}

}  // namespace vel
