/*
 * Exercises the data manager across repeated starts on one save file: what a first start writes,
 * what later starts load, when changes reach the file, and how gifts, currencies and settings
 * behave. Start gives a running manager over the fixture's file, while File and KeysInFile look at
 * that file separately, so a test can tell a value in memory from one that was saved. Many tests
 * therefore go in the order start, change, save or leave, start again, compare. Stored values are
 * prepared through File before a start, because that is when they are loaded.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "SaveTestSupport.h"
#include "StoreFixture.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"
#include "framework/HelperManager.h"
#include "platform/Input.h"
#include "services/HardwareManager.h"

namespace vel {
namespace {

using TYPE = Currency::TYPE;

// The order in which save-all writes its keys.
const std::vector<std::string> SAVE_ALL_KEYS = {"dataPreviousInterstitialAdTime",
                                                "dataPreviousRewardedAdTime",
                                                "dataPreviousCrosspromoAdTime",
                                                "dataTotalPlayerGames",
                                                "dataPlayerOpenedGifts",
                                                "dataPreviousGiftOpenedTime",
                                                "settingsMusicEnabled",
                                                "settingsSoundEnabled",
                                                "settingsMusicVolume",
                                                "settingsSoundVolume",
                                                "cameraPermissionRequested",
                                                "settingsCameraEnabled",
                                                "settingsVibrationEnabled",
                                                "settingsTargetedAdsEnabled",
                                                "microphonePermissionRequested",
                                                "settingsMicrophoneEnabled",
                                                "notificationsPermissionRequested",
                                                "settingsNotificationsEnabled",
                                                "settingsNotificationId",
                                                "settingsComebackNotificationId",
                                                "giftsBeforeNotificationPermission",
                                                "notificationsTimesDeclined",
                                                "settingsGooglePlayLogInDisplayed",
                                                "settingsGooglePlayLoggedIn",
                                                "settingsColourSafe",
                                                "settingsReduceMotion",
                                                "wallet_2"};

class DataManagerTest : public test::StoreFixture {
 protected:
  // Each call is another start of the game over the same file, so it sees what earlier calls and
  // File left there.
  DataManager& Start() { return StartWithStore<DataManager>("DataManager"); }

  // Keys in file order and the store as seen from outside the managers.
  std::vector<std::string> KeysInFile() const {
    // Taken from the raw records, because the order of the keys matters to the tests as well as
    // their presence.
    std::vector<std::string> keys;
    for (const auto& r :
         record_file::Read(test::ReadBytes(folder.File("vellorin.sav")), SaveCipher()).records)
      keys.push_back(r.key);
    return keys;
  }
  StorageManager& File() {
    // The path is static state shared with the started game's store, so it is set again on each
    // call.
    StorageManager::SaveFile = folder.File("vellorin.sav");
    return file;
  }

  StorageManager file;
};

TEST_F(DataManagerTest, FirstStartKeepsTheConstructionValuesAndWritesTheStartKeys) {
  int raised = 0;
  // Subscribed before Start, since the event is raised during it, and removed afterwards because
  // the lambda refers to a local variable.
  DataManager::OnDataManagerInitialized.Add(this, [&] { ++raised; });
  const DataManager& data = Start();
  DataManager::OnDataManagerInitialized.Remove(this);
  const std::int64_t now = HelperManager::UnixTimeNow();

  EXPECT_EQ(1, raised);
  EXPECT_TRUE(data.IsFirstBoot());
  EXPECT_EQ(1, data.GetBootups());
  EXPECT_EQ(now, data.previousBootupTime);
  EXPECT_TRUE(data.GetSettingsMusicEnabled());
  EXPECT_TRUE(data.GetSettingsSoundEnabled());
  EXPECT_TRUE(data.GetSettingsVibrationEnabled());
  EXPECT_TRUE(data.GetSettingsTargetedAdsEnabled());
  EXPECT_FALSE(data.GetSettingsNotificationsEnabled());
  EXPECT_FALSE(data.GetSettingsCameraEnabled());
  EXPECT_FALSE(data.GetSettingsMicrophoneEnabled());
  EXPECT_FALSE(data.GetNotificationsPermissionRequested());
  EXPECT_FALSE(data.GetGooglePlayGamesFirstLogInDisplayed());
  EXPECT_EQ(0, data.GetTotalPlayedGames());
  EXPECT_EQ(0, data.gamePlayerOpenedGifts);
  EXPECT_EQ(0, data.playerWallets[0].amount);
  EXPECT_EQ(1, data.walletCount);
  // With no gift opened the interval is 0 and the last opening time is 0 too, so the first gift
  // has long been due.
  EXPECT_LT(data.GetTimeUntilNextGift(), 0) << "the first gift can be opened at once";

  EXPECT_EQ((std::vector<std::string>{"dataBootups", "dataPreviousBootupTime", "wallet_2"}), KeysInFile());
  EXPECT_EQ(0, File().LoadInt("wallet_2"));
  EXPECT_EQ(now, File().LoadLong("dataPreviousBootupTime"));
  EXPECT_EQ(1, File().LoadInt("dataBootups"));
}

TEST_F(DataManagerTest, LaterStartsCountUpAndKeepTheFirstStartsTime) {
  // Copied as a value, because two more starts follow before it is compared.
  const std::int64_t firstTime = Start().previousBootupTime;
  // Moves the clock an hour on, so a start that replaced the first boot time with its own would
  // show a different number.
  device.AdvanceClock(3600);
  EXPECT_EQ(2, Start().GetBootups());
  device.AdvanceClock(3600);
  const DataManager& third = Start();
  EXPECT_FALSE(third.IsFirstBoot());
  EXPECT_EQ(3, third.GetBootups());
  EXPECT_EQ(firstTime, third.previousBootupTime);
  EXPECT_EQ(3, File().LoadInt("dataBootups"));
  EXPECT_EQ(firstTime, File().LoadLong("dataPreviousBootupTime"));
}

TEST_F(DataManagerTest, ALaterStartLoadsEveryKeyAndReadsAbsentOnesAsOff) {
  // The first run ended before any save-all: only the start keys exist, so
  // the switches that default to on now read as off.
  Start();
  // This start finds a boot time in the file and so loads instead of keeping the construction
  // values.
  const DataManager& second = Start();
  EXPECT_FALSE(second.GetSettingsMusicEnabled());
  EXPECT_FALSE(second.GetSettingsSoundEnabled());
  EXPECT_FALSE(second.GetSettingsVibrationEnabled());
  EXPECT_FALSE(second.GetSettingsTargetedAdsEnabled());

  StorageManager& store = File();
  // The numbers run from 11 to 20 without a repeat, so a key loaded into another key's field is
  // noticed.
  store.SaveLong("dataPreviousInterstitialAdTime", 11);
  store.SaveLong("dataPreviousRewardedAdTime", 12);
  store.SaveLong("dataPreviousCrosspromoAdTime", 13);
  store.SaveInt("dataTotalPlayerGames", 14);
  store.SaveInt("dataPlayerOpenedGifts", 15);
  store.SaveLong("dataPreviousGiftOpenedTime", 16);
  // Absent switches read as off, so only true can prove that a switch was really loaded.
  for (const char* key :
       {"settingsMusicEnabled", "settingsSoundEnabled", "settingsVibrationEnabled",
        "cameraPermissionRequested", "settingsCameraEnabled", "microphonePermissionRequested",
        "settingsMicrophoneEnabled", "notificationsPermissionRequested", "settingsNotificationsEnabled",
        "settingsTargetedAdsEnabled", "settingsGooglePlayLogInDisplayed", "settingsGooglePlayLoggedIn"}) {
    store.SaveBool(key, true);
  }
  store.SaveInt("settingsNotificationId", 17);
  store.SaveInt("settingsComebackNotificationId", 18);
  store.SaveInt("giftsBeforeNotificationPermission", 19);
  store.SaveInt("notificationsTimesDeclined", 20);
  store.SaveInt("wallet_2", 321);

  const DataManager& data = Start();
  EXPECT_EQ(11, data.GetPreviousInterstitialAdTime());
  EXPECT_EQ(12, data.GetPreviousRewardedAdTime());
  EXPECT_EQ(13, data.GetPreviousCrosspromoAdTime());
  EXPECT_EQ(14, data.GetTotalPlayedGames());
  EXPECT_EQ(15, data.gamePlayerOpenedGifts);
  EXPECT_EQ(16, data.GetPreviousGiftOpenedTime());
  EXPECT_TRUE(data.GetSettingsMusicEnabled());
  EXPECT_TRUE(data.GetSettingsSoundEnabled());
  EXPECT_TRUE(data.GetSettingsVibrationEnabled());
  EXPECT_TRUE(data.GetCameraPermissionRequested());
  EXPECT_TRUE(data.GetSettingsCameraEnabled());
  EXPECT_TRUE(data.GetMicrophonePermissionRequested());
  EXPECT_TRUE(data.GetSettingsMicrophoneEnabled());
  EXPECT_TRUE(data.GetNotificationsPermissionRequested());
  EXPECT_TRUE(data.GetSettingsNotificationsEnabled());
  EXPECT_TRUE(data.GetSettingsTargetedAdsEnabled());
  EXPECT_TRUE(data.GetGooglePlayGamesFirstLogInDisplayed());
  EXPECT_TRUE(data.GetGooglePlayGamesGamesLoggedIn());
  EXPECT_EQ(17, data.GetSettingsGiftNotificationId());
  EXPECT_EQ(18, data.GetSettingsComebackNotificationId());
  EXPECT_EQ(19, data.GetGiftsBeforeNotificationPermission());
  EXPECT_EQ(20, data.GetNotificationsTimesDeclined());
  EXPECT_EQ(321, data.GetCurrencyAmount(TYPE::COINS));
}

TEST_F(DataManagerTest, SaveAllWritesItsKeysInOrderAndLeavesTheStartKeys) {
  DataManager& data = Start();
  data.SaveAllData();
  // The file runs from the latest write to the earliest, hence the reversed list. A key saved
  // again moves to the front as well: wallet_2 sits behind the start keys after a first start and
  // comes first after a save-all.
  std::vector<std::string> expected(SAVE_ALL_KEYS.rbegin(), SAVE_ALL_KEYS.rend());
  // Save-all doesn't rewrite these two, so they stay at the back in the order the start left them.
  expected.insert(expected.end(), {"dataBootups", "dataPreviousBootupTime"});
  EXPECT_EQ(expected, KeysInFile());
}

TEST_F(DataManagerTest, GoingToTheBackgroundAndQuittingSaveEverything) {
  struct Case {
    const char* name;
    void (*leave)();
  };
  for (const Case& c : {Case{"background", [] { Application::OnPause.Raise(true); }},
                        Case{"quit", [] { Application::OnQuit.Raise(); }}}) {
    SCOPED_TRACE(c.name);
    // Makes each case a first start. Without it the second case would load the 42 coins of the
    // first and end with 84.
    std::filesystem::remove(folder.File("vellorin.sav"));
    DataManager& data = Start();
    data.SetSettingsMusicEnabled(false);
    data.SetSettingsNotificationsEnabled(true);
    data.AddPlayedGame();
    // The false asks for no save, so the coins can reach the file only through the event raised
    // below.
    data.AddCurrency(42, TYPE::COINS, false);
    c.leave();

    const DataManager& again = Start();
    EXPECT_FALSE(again.GetSettingsMusicEnabled());
    EXPECT_TRUE(again.GetSettingsNotificationsEnabled());
    // Not touched above, yet worth checking: an absent switch would read as off on this later
    // start, so true shows that save-all wrote it.
    EXPECT_TRUE(again.GetSettingsSoundEnabled());
    EXPECT_EQ(1, again.GetTotalPlayedGames());
    EXPECT_EQ(42, again.GetCurrencyAmount(TYPE::COINS));
  }
}

TEST_F(DataManagerTest, SaveAllBeforeTheLoadIsSkipped) {
  test::ResetEngineState();
  SceneObject::Create("StorageManager").AddComponent<StorageManager>();
  // No Step follows, so the manager exists but hasn't loaded yet. A save-all at this point would
  // put construction values in place of the player's stored data, which is why quitting must leave
  // no file here.
  const DataManager& data = SceneObject::Create("DataManager").AddComponent<DataManager>();
  Application::OnQuit.Raise();
  EXPECT_FALSE(data.initialized);
  EXPECT_FALSE(std::filesystem::exists(folder.File("vellorin.sav")));
}

TEST_F(DataManagerTest, GiftIntervalsGrowWithTheGiftsOpened) {
  DataManager& data = Start();
  // Indexed by the number of gifts opened: 0 after none, 60 seconds after one, 3600 from the
  // eleventh on.
  const std::int64_t intervals[] = {0, 60, 120, 180, 300, 600, 600, 1200, 1200, 1800, 1800, 3600, 3600, 3600};
  for (int opened = 0; opened < static_cast<int>(std::size(intervals)); ++opened) {
    data.gamePlayerOpenedGifts = opened;
    EXPECT_EQ(intervals[opened], data.GetGiftInterval()) << opened << " gifts opened";
  }
  // Far past the end of the table, where the last interval must still hold.
  data.gamePlayerOpenedGifts = 1000;
  EXPECT_EQ(3600, data.GetGiftInterval());
}

TEST_F(DataManagerTest, OpeningAGiftSavesAtOnceAndStartsTheNextInterval) {
  DataManager& data = Start();
  // One is left to count down, so the first gift brings it to zero and the second tests the floor.
  data.SetGiftsBeforeNotificationPermission(1);
  data.AddOpenedGift();
  const std::int64_t now = HelperManager::UnixTimeNow();
  EXPECT_EQ(60, data.GetTimeUntilNextGift());
  EXPECT_EQ(0, data.GetGiftsBeforeNotificationPermission());
  EXPECT_EQ(1, File().LoadInt("dataPlayerOpenedGifts"));
  EXPECT_EQ(now, File().LoadLong("dataPreviousGiftOpenedTime"));

  data.AddOpenedGift();
  EXPECT_EQ(0, data.GetGiftsBeforeNotificationPermission()) << "never below zero";
  device.AdvanceClock(100);
  Step();
  // Two gifts make the interval 120 seconds; 100 of them have passed, so 20 remain.
  EXPECT_EQ(20, data.GetTimeUntilNextGift());

  // 2 + 9 = 11 gifts, the first count with the full hour. The last one was opened just now, so all
  // 3600 seconds are still to go.
  for (int i = 0; i < 9; ++i) data.AddOpenedGift();
  EXPECT_EQ(11, File().LoadInt("dataPlayerOpenedGifts"));
  EXPECT_EQ(3600, data.GetTimeUntilNextGift());

  data.SetPreviousGiftOpenedTime(5);
  // The setter alone puts the time in the file; no save-all has run.
  EXPECT_EQ(5, File().LoadLong("dataPreviousGiftOpenedTime"));
}

TEST_F(DataManagerTest, OneWalletServesEveryCurrencyType) {
  DataManager& data = Start();
  // Each entry is the type asked for, the new amount and the old one.
  std::vector<std::tuple<TYPE, int, int>> events;
  DataManager::OnCurrencyAmountUpdated.Add(
      this, [&](TYPE type, int amount, int old) { events.emplace_back(type, amount, old); });
  data.AddCurrency(5, TYPE::REWARDED_VIDEO, true);
  data.AddCurrency(7, TYPE::COINS, false);
  // The balance goes from 0 to 5, then 12, then -8. All three changes meet in one wallet, but each
  // event carries the type the caller passed, not the wallet's own.
  data.RemoveCurrency(20, TYPE::NONE, false);
  DataManager::OnCurrencyAmountUpdated.Remove(this);

  EXPECT_EQ(-8, data.GetCurrencyAmount(TYPE::NONE)) << "no lower bound";
  // Compares addresses: the caller gets the stored wallet itself, not a copy.
  EXPECT_EQ(&data.playerWallets[0], data.GetCurrencyWallet(TYPE::REWARDED_VIDEO));
  EXPECT_EQ((std::vector<std::tuple<TYPE, int, int>>{
                {TYPE::REWARDED_VIDEO, 5, 0}, {TYPE::COINS, 12, 5}, {TYPE::NONE, -8, 12}}),
            events);
  // Only the change that asked for it reached the file.
  EXPECT_EQ(5, File().LoadInt("wallet_2"));

  // Huge amounts stop at the ends of the range instead of wrapping around.
  data.AddCurrency(std::numeric_limits<int>::max(), TYPE::COINS, false);
  // The balance went from -8 to 2147483639 just before, so another 1000 would pass the top of the
  // range.
  data.AddCurrency(1000, TYPE::COINS, false);
  EXPECT_EQ(std::numeric_limits<int>::max(), data.GetCurrencyAmount(TYPE::COINS));
  // The lowest int has no positive counterpart, so removing it can't be done by negating the
  // amount as an int. The balance is already at the top and must stay there.
  data.RemoveCurrency(std::numeric_limits<int>::min(), TYPE::COINS, false);
  EXPECT_EQ(std::numeric_limits<int>::max(), data.GetCurrencyAmount(TYPE::COINS));
  data.AddCurrency(std::numeric_limits<int>::min(), TYPE::COINS, false);
  // The line above brought the balance to -1, and taking the largest int from that lands exactly
  // on the lowest value.
  data.RemoveCurrency(std::numeric_limits<int>::max(), TYPE::COINS, false);
  EXPECT_EQ(std::numeric_limits<int>::min(), data.GetCurrencyAmount(TYPE::COINS));
}

TEST_F(DataManagerTest, SeveralWalletsAreChosenByCurrency) {
  test::ResetEngineState();
  SceneObject::Create("StorageManager").AddComponent<StorageManager>();
  DataManager& data = SceneObject::Create("DataManager").AddComponent<DataManager>();
  // Added before Step, because the wallets are loaded and counted there. The amount starts at 0
  // and the default is 3; with no wallet_3 in the file, the default wins.
  data.playerWallets.emplace_back(0, 3, TYPE::REWARDED_VIDEO);
  Step();
  ASSERT_EQ(2, data.walletCount);
  EXPECT_EQ(3, data.GetCurrencyAmount(TYPE::REWARDED_VIDEO));
  EXPECT_EQ(3, File().LoadInt("wallet_3")) << "an absent wallet is saved with its default";

  // With more than one wallet a lookup by type no longer falls back on the first: no match gives
  // null, and the amount reads as 0.
  EXPECT_EQ(nullptr, data.GetCurrencyWallet(TYPE::NONE));
  EXPECT_EQ(0, data.GetCurrencyAmount(TYPE::NONE));
  data.AddCurrency(4, TYPE::REWARDED_VIDEO, true);
  // The default 3 plus 4.
  EXPECT_EQ(7, File().LoadInt("wallet_3"));
  // A type without a wallet changes the first one, under that wallet's key.
  data.AddCurrency(9, TYPE::NONE, true);
  EXPECT_EQ(9, data.GetCurrencyAmount(TYPE::COINS));
  EXPECT_EQ(9, File().LoadInt("wallet_2"));
  // The key follows the wallet that changed, not the type passed in; a key made from NONE would
  // have been wallet_0.
  EXPECT_FALSE(File().Has("wallet_0"));
}

TEST_F(DataManagerTest, TheCurrencyTableAnswersByType) {
  DataManager& data = Start();
  EXPECT_EQ(TYPE::NONE, data.GetCurrency(TYPE::COINS).type) << "an empty table gives an empty record";
  Currency coins;
  coins.type = TYPE::COINS;
  coins.bigTextSpriteTag = "<sprite=coin>";
  Currency video;
  video.type = TYPE::REWARDED_VIDEO;
  // The COINS entry comes first, where the default index points until it is changed below.
  data.currencies = {coins, video};

  EXPECT_EQ("<sprite=coin>", data.GetCurrency(TYPE::COINS).bigTextSpriteTag);
  EXPECT_EQ(TYPE::REWARDED_VIDEO, data.GetCurrency(TYPE::REWARDED_VIDEO).type);
  EXPECT_EQ(TYPE::NONE, data.GetCurrency(TYPE::NONE).type);
  EXPECT_EQ(TYPE::COINS, data.GetDefaultCurrency().type);
  // COINS always means the default entry, whatever its type.
  data.defaultCurrencyIndex = 1;
  // COINS is resolved through the default index, not by searching the table, so it now returns the
  // video entry although a COINS entry exists.
  EXPECT_EQ(TYPE::REWARDED_VIDEO, data.GetCurrency(TYPE::COINS).type);
}

// The accessibility switches: off and following the desktop in a save that
// predates them, kept across a save-all, and a reduce-motion number the game
// does not know is read as no answer rather than as either choice.
TEST_F(DataManagerTest, AccessibilitySettingsSurviveASaveAndAnOlderSaveGivesTheDefaults) {
  struct Case {
    const char* name;
    int storedMotion;
    MotionChoice expected;
  };
  // Writes a file with the start keys but no settings, which stands in for an older save. A second
  // start is needed because the first one doesn't load the settings.
  Start();
  const DataManager& older = Start();
  EXPECT_FALSE(older.GetSettingsColourSafe());
  EXPECT_EQ(MotionChoice::FOLLOW_DESKTOP, older.GetSettingsReduceMotion());

  for (const Case& c : {Case{"reduce", 1, MotionChoice::REDUCE}, Case{"full", 2, MotionChoice::FULL},
                        Case{"unknown", 7, MotionChoice::FOLLOW_DESKTOP},
                        Case{"negative", -1, MotionChoice::FOLLOW_DESKTOP}}) {
    SCOPED_TRACE(c.name);
    // Goes around the setter, which takes a bool and so couldn't store 7 or -1.
    File().SaveInt("settingsReduceMotion", c.storedMotion);
    EXPECT_EQ(c.expected, Start().GetSettingsReduceMotion());
  }

  DataManager& data = Start();
  data.SetSettingsColourSafe(true);
  // The setter records an explicit answer: true becomes REDUCE and false becomes FULL. Neither
  // leads back to following the desktop.
  data.SetSettingsReduceMotion(true);
  data.SaveAllData();
  const DataManager& again = Start();
  EXPECT_TRUE(again.GetSettingsColourSafe());
  EXPECT_EQ(MotionChoice::REDUCE, again.GetSettingsReduceMotion());
  Start().SetSettingsReduceMotion(false);
  // Reads through Instance, the manager of the start made on the line above.
  EXPECT_EQ(MotionChoice::FULL, DataManager::Instance().GetSettingsReduceMotion());
}

// The volumes: full in a save that predates them, kept across a save-all, and
// a number outside 0 to 100, from the file or a slider, clamped.
TEST_F(DataManagerTest, VolumesSurviveASaveAnOlderSaveGivesFullVolumeAndStrayValuesAreClamped) {
  Start();
  const DataManager& older = Start();
  // Unlike the on/off switches, an absent volume doesn't read as zero; otherwise an older save
  // would start silent.
  EXPECT_EQ(100, older.GetSettingsMusicVolume());
  EXPECT_EQ(100, older.GetSettingsSoundVolume());

  struct Case {
    int stored, expected;
  };
  // A stored 0 is a real choice and must stay 0, not be taken for an absent key and turned into
  // 100.
  for (const Case c : {Case{40, 40}, Case{0, 0}, Case{250, 100}, Case{-3, 0}}) {
    SCOPED_TRACE(c.stored);
    File().SaveInt("settingsMusicVolume", c.stored);
    File().SaveInt("settingsSoundVolume", c.stored);
    const DataManager& data = Start();
    EXPECT_EQ(c.expected, data.GetSettingsMusicVolume());
    EXPECT_EQ(c.expected, data.GetSettingsSoundVolume());
  }

  DataManager& data = Start();
  data.SetSettingsMusicVolume(35);
  data.SetSettingsSoundVolume(120);
  // The setter clamps at once, so 120 already reads as 100 before anything is saved.
  EXPECT_EQ(100, data.GetSettingsSoundVolume());
  data.SaveAllData();
  const DataManager& again = Start();
  EXPECT_EQ(35, again.GetSettingsMusicVolume());
  EXPECT_EQ(100, again.GetSettingsSoundVolume());
}

}  // namespace
}  // namespace vel
