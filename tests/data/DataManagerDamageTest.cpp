/*
 * Starts the game on save files that were cut or had a bit flipped, and checks what the data
 * manager makes of each. SetUp builds one intact sample in memory from FIELDS plus the two start
 * keys, and the test derives the damaged copies from it. ExpectStartFrom reads a copy with the
 * record reader to learn which keys survived, works out the expected values from that, then starts
 * the game on the same bytes. The rules differ for a file that is whole but lacks keys and for one
 * that is damaged, and much of the code keeps the two apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "StoreFixture.h"
#include "data/DataManager.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"
#include "framework/HelperManager.h"

namespace vel {
namespace {

// Every key of the player data: how it is stored, a value a player who has
// played might have, its first-start value, and the field it lands in.
struct Field {
  enum Type { INT, LONG, BOOL };
  const char* key;
  Type type;
  // Differs from firstStart in each row, so a value that was loaded can be told from a first-start
  // default.
  std::int64_t played;
  std::int64_t firstStart;
  // The getters widen their results to one type, so a single loop can compare numbers and switches
  // alike.
  std::int64_t (*get)(const DataManager&);
};

// In save-all order, so the sample file lays them out as the game does.
const Field FIELDS[] = {
    {"dataPreviousInterstitialAdTime", Field::LONG, 1767000001, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetPreviousInterstitialAdTime(); }},
    {"dataPreviousRewardedAdTime", Field::LONG, 1767000002, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetPreviousRewardedAdTime(); }},
    {"dataPreviousCrosspromoAdTime", Field::LONG, 1767000003, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetPreviousCrosspromoAdTime(); }},
    {"dataTotalPlayerGames", Field::INT, 57, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetTotalPlayedGames(); }},
    {"dataPlayerOpenedGifts", Field::INT, 9, 0,
     [](const DataManager& d) -> std::int64_t { return d.gamePlayerOpenedGifts; }},
    {"dataPreviousGiftOpenedTime", Field::LONG, 1767000004, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetPreviousGiftOpenedTime(); }},
    {"settingsMusicEnabled", Field::BOOL, 0, 1,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsMusicEnabled(); }},
    {"settingsSoundEnabled", Field::BOOL, 0, 1,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsSoundEnabled(); }},
    {"cameraPermissionRequested", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetCameraPermissionRequested(); }},
    {"settingsCameraEnabled", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsCameraEnabled(); }},
    {"settingsVibrationEnabled", Field::BOOL, 0, 1,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsVibrationEnabled(); }},
    {"settingsTargetedAdsEnabled", Field::BOOL, 0, 1,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsTargetedAdsEnabled(); }},
    {"microphonePermissionRequested", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetMicrophonePermissionRequested(); }},
    {"settingsMicrophoneEnabled", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsMicrophoneEnabled(); }},
    {"notificationsPermissionRequested", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetNotificationsPermissionRequested(); }},
    {"settingsNotificationsEnabled", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsNotificationsEnabled(); }},
    {"settingsNotificationId", Field::INT, 11, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsGiftNotificationId(); }},
    {"settingsComebackNotificationId", Field::INT, 12, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsComebackNotificationId(); }},
    {"giftsBeforeNotificationPermission", Field::INT, 2, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetGiftsBeforeNotificationPermission(); }},
    {"notificationsTimesDeclined", Field::INT, 3, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetNotificationsTimesDeclined(); }},
    {"settingsGooglePlayLogInDisplayed", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetGooglePlayGamesFirstLogInDisplayed(); }},
    {"settingsGooglePlayLoggedIn", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetGooglePlayGamesGamesLoggedIn(); }},
    {"settingsColourSafe", Field::BOOL, 1, 0,
     [](const DataManager& d) -> std::int64_t { return d.GetSettingsColourSafe(); }},
    {"settingsReduceMotion", Field::INT, 1, 0,
     [](const DataManager& d) -> std::int64_t { return static_cast<int>(d.GetSettingsReduceMotion()); }},
    {"wallet_2", Field::INT, 1234, 0,
     [](const DataManager& d) -> std::int64_t { return d.playerWallets[0].amount; }},
};

constexpr std::int64_t FIRST_BOOT_TIME = 1700000000;
// A start that finds this count must report 7, one more than is stored.
constexpr std::int32_t STORED_BOOTUPS = 6;

class DataManagerDamageTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The path is static and has to be set before the store below saves anything, because the
    // sample is read back from that file.
    StorageManager::SaveFile = SaveFile();
    // The file of a player's seventh start: the last save-all, then the start keys behind it.
    StorageManager store;
    for (const Field& field : FIELDS) {
      if (field.type == Field::INT) store.SaveInt(field.key, static_cast<std::int32_t>(field.played));
      if (field.type == Field::LONG) store.SaveLong(field.key, field.played);
      if (field.type == Field::BOOL) store.SaveBool(field.key, field.played != 0);
    }
    // From here on the sample is built in memory, which puts the start keys at the very end: a
    // file cut short loses them first.
    sample = test::ReadBytes(SaveFile());
    std::vector<std::uint8_t> startKeys;
    record_file::Append(startKeys, "dataBootups", STORED_BOOTUPS, SaveCipher());
    record_file::Append(startKeys, "dataPreviousBootupTime", FIRST_BOOT_TIME, SaveCipher());
    sample.insert(sample.end(), startKeys.begin(), startKeys.end());
    records = record_file::Read(sample, SaveCipher()).records;
    // The 2 are the start keys. A fatal failure in SetUp keeps the test body from running on a bad
    // sample.
    ASSERT_EQ(std::size(FIELDS) + 2, records.size());
  }

  std::string SaveFile() const { return folder.File("vellorin.sav"); }

  // Starts the game on a damaged copy of the sample and checks that what
  // survived is loaded, what was lost starts afresh, and the start is counted.
  // A cut between two records leaves a shorter file that is whole in itself,
  // which is read as any whole file is.
  void ExpectStartFrom(const std::vector<std::uint8_t>& damaged) {
    // The survivors come from reading the damaged bytes, not from a list written by hand, so each
    // cut offset gets its own expectation.
    const record_file::Contents contents = record_file::Read(damaged, SaveCipher());
    // An empty file counts as damaged here, whatever the reader says of it.
    const bool whole = contents.whole && !damaged.empty();
    std::set<std::string> kept;
    for (const auto& record : contents.records) kept.insert(record.key);
    // A whole file without the boot time belongs to a first start. In a damaged file that key may
    // just be what was lost, so a single surviving record of any kind is enough to make it a later
    // start.
    const bool firstStart = whole ? !kept.contains("dataPreviousBootupTime") : kept.empty();
    // A copy left by the case before would otherwise satisfy the check on the kept-aside file.
    std::filesystem::remove(StorageManager::GetDamagedCopyFile());
    test::WriteBytes(SaveFile(), damaged);
    device.AdvanceClock(3600);
    const std::int64_t now = HelperManager::UnixTimeNow();
    const DataManager& data = StartWithStore<DataManager>("DataManager");

    EXPECT_EQ(firstStart, data.IsFirstBoot());
    // The stored count is used wherever it survived, even if the start is otherwise a first one: 6
    // becomes 7, and a lost count begins again at 1.
    EXPECT_EQ(kept.contains("dataBootups") ? STORED_BOOTUPS + 1 : 1, data.GetBootups());
    if (kept.contains("dataPreviousBootupTime")) {
      EXPECT_EQ(FIRST_BOOT_TIME, data.previousBootupTime);
    } else {
      // The clock may tick between reading now and the start itself, hence the range of one
      // second.
      EXPECT_LE(now, data.previousBootupTime);
      EXPECT_GE(now + 1, data.previousBootupTime) << "the time of this start";
    }
    for (const Field& field : FIELDS) {
      // Wallets are read on every start, the first one too.
      const bool loaded = kept.contains(field.key) && (!firstStart || field.key == std::string("wallet_2"));
      // A key absent from a whole file reads as 0 on a later start, while one lost to damage goes
      // back to its first-start value. For settingsMusicEnabled that is 0 in the first case and 1
      // in the second, so damage doesn't silence a player's music.
      const std::int64_t lost = whole && !firstStart ? 0 : field.firstStart;
      EXPECT_EQ(loaded ? field.played : lost, field.get(data)) << field.key;
    }
    EXPECT_EQ(!whole, std::filesystem::exists(StorageManager::GetDamagedCopyFile()))
        << "a damaged file is kept aside";
    // Whatever the start was given, it must leave a file behind that reads as whole again.
    EXPECT_TRUE(record_file::Read(test::ReadBytes(SaveFile()), SaveCipher()).whole);
  }

  std::vector<std::uint8_t> sample;
  // Their offsets and sizes point into sample, so they hold only while sample stays unchanged; the
  // test damages copies of it.
  std::vector<record_file::Record> records;
};

TEST_F(DataManagerDamageTest, ADamagedFileKeepsWhatItHeldAndCountsTheStart) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> file;
  };
  std::vector<Case> cases;
  // Returns the sample without the bytes in [from, to). With to at the sample's end, only the head
  // is left.
  auto cut = [this](std::size_t from, std::size_t to) {
    std::vector<std::uint8_t> file(sample.begin(), sample.begin() + static_cast<long>(from));
    file.insert(file.end(), sample.begin() + static_cast<long>(to), sample.end());
    return file;
  };
  // Cut short at offsets across the whole file, and cut out of its middle.
  for (std::size_t length = 0; length < sample.size(); length += 13) {
    // The first length is 0, which covers the empty file.
    cases.push_back({"cut short at byte " + std::to_string(length), cut(length, sample.size())});
  }
  cases.push_back({"bytes 224 to 1250 cut out", cut(224, 1250)});
  cases.push_back({"bytes 100 to 110 cut out", cut(100, 110)});
  // One bit flipped inside each record's ciphertext.
  for (const auto& record : records) {
    std::vector<std::uint8_t> file = sample;
    // Counted back from the record's end, so the length of the key doesn't move the spot. The flip
    // changes no length, and the records around it stay where they were.
    file[record.offset + record.size - 9] ^= 0x08;
    cases.push_back({"a bit flipped in " + record.key, file});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectStartFrom(c.file);
    // A fatal failure inside a helper returns only from that helper, so the loop has to ask for
    // it. Ordinary failures let the remaining cases run.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace vel
