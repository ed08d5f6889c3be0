/*
 * Checks the save store through its public calls and also through the file it leaves on disk,
 * which is decoded with the record reader and the save cipher. The save path is static, so the
 * fixtures point it into a temporary folder before a test uses it and clear it afterwards. The
 * tests run from single values, key order, held saves, deletes and the read cache to batches,
 * damaged files and refused writes. The batch test compares whole files byte by byte, so it relies
 * on equal saves giving equal bytes.
 */
#include "data/StorageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../platform/FrameFixture.h"
#include "SaveTestSupport.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "platform/Input.h"

namespace vel {
namespace {

// The store works on the static save path; a plain object is enough here.
class StorageManagerTest : public ::testing::Test {
 protected:
  // Runs after `store` has been constructed, which works because the store goes by the static path
  // at the time of a call; a later test even changes the path halfway.
  void SetUp() override {
    StorageManager::SaveFile = dir.File("vellorin.sav");
    StorageManager::SaveFolder = dir.path + "/";
  }
  void TearDown() override {
    StorageManager::SaveFile.clear();
    StorageManager::SaveFolder.clear();
  }

  // Decodes the file itself instead of asking the store, so neither the store's cache nor saves
  // still held back can colour the answer. Keys come in file order.
  std::vector<std::string> KeysInFile() const {
    std::vector<std::string> keys;
    const auto bytes = test::ReadBytes(StorageManager::SaveFile);
    for (const auto& record : record_file::Read(bytes, SaveCipher()).records) keys.push_back(record.key);
    return keys;
  }

  test::TemporaryFolder dir;
  StorageManager store;
};

TEST_F(StorageManagerTest, AbsentKeysReadAsTheirTypesDefault) {
  // Before any file exists, and again once a file holds other keys.
  for (int round = 0; round < 2; ++round) {
    // The first round ends by saving "other", which creates the file that the second round then
    // searches in vain.
    SCOPED_TRACE(round == 0 ? "no file" : "file without the key");
    EXPECT_FALSE(store.Has("absent"));
    // Asked twice so that a first miss which left something behind would show up in the second
    // answer.
    EXPECT_FALSE(store.Has("absent"));
    EXPECT_EQ(0, store.LoadInt("absent"));
    EXPECT_EQ(0, store.LoadLong("absent"));
    EXPECT_EQ(0u, store.LoadULong("absent"));
    EXPECT_EQ(0.0f, store.LoadFloat("absent"));
    EXPECT_FALSE(store.LoadBool("absent"));
    EXPECT_EQ("", store.LoadString("absent"));
    EXPECT_EQ(glm::vec3(0.0f), store.LoadVector3("absent"));
    EXPECT_FALSE(store.LoadList("absent").has_value());
    store.SaveInt("other", 5);
  }
}

TEST_F(StorageManagerTest, EveryTypeIsStoredAndLoadedBack) {
  store.SaveInt("i", -42);
  // Too large for 32 bits, as the next value is too large for a signed 64-bit integer (at most
  // 9223372036854775807), so a detour through a narrower or signed type would change them.
  store.SaveLong("l", -5000000000LL);
  store.SaveULong("u", 18000000000000000000ULL);
  // 0.125 is a power of two and exact in binary, so the load can be compared with plain equality.
  store.SaveFloat("f", 0.125f);
  store.SaveBool("b", true);
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the final "e" would become part of the \x9f escape.
  store.SaveString("s",
                   "Stra\xc3\x9f"
                   "e");
  store.SaveVector3("v", {1.0f, 2.0f, 3.0f});
  store.SaveList("list", {true, false, false});

  for (const char* key : {"i", "l", "u", "f", "b", "s", "v", "list"}) EXPECT_TRUE(store.Has(key)) << key;
  EXPECT_EQ(-42, store.LoadInt("i"));
  EXPECT_EQ(-5000000000LL, store.LoadLong("l"));
  EXPECT_EQ(18000000000000000000ULL, store.LoadULong("u"));
  EXPECT_EQ(0.125f, store.LoadFloat("f"));
  EXPECT_TRUE(store.LoadBool("b"));
  EXPECT_EQ(
      "Stra\xc3\x9f"
      "e",
      store.LoadString("s"));
  EXPECT_EQ(glm::vec3(1.0f, 2.0f, 3.0f), store.LoadVector3("v"));
  EXPECT_EQ((BoolList{true, false, false}), store.LoadList("list"));
}

TEST_F(StorageManagerTest, TheKeySavedLastStandsFirstAndNoKeyOccursTwice) {
  store.SaveInt("a", 1);
  store.SaveInt("b", 2);
  store.SaveInt("c", 3);
  EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), KeysInFile());
  // Saving an existing key moves it to the front and leaves the others in their order: c, b, a
  // becomes a, c, b. Saving it once more changes the value but not the order.
  store.SaveInt("a", 10);
  EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), KeysInFile());
  store.SaveInt("a", 11);
  EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), KeysInFile());
  EXPECT_EQ(11, store.LoadInt("a"));
}

// Saves held together reach the file once, when the outermost hold ends, and
// leave it as the same saves made one by one would; reads see them at once.
TEST_F(StorageManagerTest, SavesWrittenTogetherLandOnceAsIfMadeOneByOne) {
  // Saves "games" and "board" twice each, so the result shows both the last value and the last
  // place. After "before", the file order should be board, coins, games, before.
  auto saveAll = [this] {
    store.SaveInt("games", 1);
    store.SaveLong("board", 30);
    store.SaveInt("games", 2);
    store.SaveBatch({{"coins", SaveValue(std::int32_t{7})}, {"board", SaveValue(std::int64_t{40})}});
  };
  store.SaveInt("before", 9);
  saveAll();
  const auto oneByOne = test::ReadBytes(StorageManager::SaveFile);
  const std::vector<std::string> oneByOneKeys = KeysInFile();

  // Starts over from the same single record, so the held saves meet the file that the separate
  // ones met.
  std::filesystem::remove(StorageManager::SaveFile);
  store.SaveInt("before", 9);
  const auto untouched = test::ReadBytes(StorageManager::SaveFile);
  {
    const StorageManager::WriteTogether outer(store);
    {
      // Holds nest: the end of this inner one must not write, which the byte comparison after its
      // block checks.
      const StorageManager::WriteTogether inner(store);
      saveAll();
    }
    EXPECT_EQ(untouched, test::ReadBytes(StorageManager::SaveFile)) << "an outer hold still holds";
    EXPECT_EQ(2, store.LoadInt("games"));
    EXPECT_EQ(40, store.LoadLong("board"));
    EXPECT_TRUE(store.Has("coins"));
  }
  EXPECT_EQ(oneByOneKeys, KeysInFile());
  EXPECT_EQ(2, store.LoadInt("games"));
  EXPECT_EQ(40, store.LoadLong("board"));
  EXPECT_EQ(7, store.LoadInt("coins"));
  // Keys and values already agree; equal size also rules out extra bytes, such as superseded
  // copies of "games" or "board".
  EXPECT_EQ(oneByOne.size(), test::ReadBytes(StorageManager::SaveFile).size());
}

// A delete made while saves are held comes after them, as it was asked.
TEST_F(StorageManagerTest, ADeleteWhileSavesAreHeldFollowsThem) {
  {
    const StorageManager::WriteTogether together(store);
    store.SaveInt("gone", 1);
    store.SaveInt("kept", 2);
    store.Delete("gone");
  }
  // Checked after the hold has ended: had the delete been carried out before the held saves,
  // writing them would have brought "gone" back.
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_EQ(2, store.LoadInt("kept"));
}

TEST_F(StorageManagerTest, SavingAnotherTypeReplacesTheRecord) {
  store.SaveInt("key", 7);
  store.SaveString("key", "seven");
  EXPECT_EQ((std::vector<std::string>{"key"}), KeysInFile());
  EXPECT_EQ("seven", store.LoadString("key"));
  // The type is not part of the key: a Has of any type finds it, a Load of
  // another type gives that type's default.
  EXPECT_TRUE(store.Has("key"));
  EXPECT_EQ(0, store.LoadInt("key"));
}

TEST_F(StorageManagerTest, KeysAreExactAndCaseSensitive) {
  store.SaveInt("wallet_2", 5);
  EXPECT_FALSE(store.Has("Wallet_2"));
  EXPECT_FALSE(store.Has("wallet_2 "));
  EXPECT_FALSE(store.Has("wallet_"));
}

TEST_F(StorageManagerTest, TheCacheServesLoadsUntilItIsDropped) {
  store.SaveInt("cached", 1);
  // Takes the snapshot while "cached" is 1; the two saves that follow reach the file but not this
  // snapshot.
  store.LoadSaveFile();
  ASSERT_TRUE(store.SaveFileData.has_value());

  store.SaveInt("cached", 2);
  store.SaveInt("late", 3);
  // A cached key keeps its cached value after a newer save...
  EXPECT_EQ(1, store.LoadInt("cached"));
  // ...a key the cache lacks is not there for Has, but Load reads the file.
  EXPECT_FALSE(store.Has("late"));
  EXPECT_EQ(3, store.LoadInt("late"));
  EXPECT_TRUE(store.Has("cached"));

  // With the snapshot dropped, reads go to the file again, so the newer 2 and the key "late" both
  // appear.
  store.ClearLoadedSaveFileData();
  EXPECT_FALSE(store.SaveFileData.has_value());
  EXPECT_EQ(2, store.LoadInt("cached"));
  EXPECT_TRUE(store.Has("late"));
}

TEST_F(StorageManagerTest, WithoutAFileTheCacheStaysAbsent) {
  store.LoadSaveFile();
  EXPECT_FALSE(store.SaveFileData.has_value());
  EXPECT_FALSE(std::filesystem::exists(StorageManager::SaveFile));
}

TEST_F(StorageManagerTest, DeleteRewritesTheFileWithoutTheRecord) {
  store.SaveInt("a", 1);
  store.SaveBool("b", true);
  store.SaveInt("c", 3);
  store.Delete("b");
  EXPECT_EQ((std::vector<std::string>{"c", "a"}), KeysInFile());
  EXPECT_FALSE(store.Has("b"));
  // Deleting a key that is not there must leave the other records and their order alone.
  store.Delete("absent");
  EXPECT_EQ((std::vector<std::string>{"c", "a"}), KeysInFile());
  // Removing the last records leaves no file, never an empty one.
  store.Delete("c");
  store.Delete("a");
  EXPECT_FALSE(std::filesystem::exists(StorageManager::SaveFile));
}

TEST_F(StorageManagerTest, TheFileIsTheOwnersOnlyAndHasNoOtherBytes) {
  store.SaveInt("a", 1);
  store.SaveLong("b", 2);
  const auto status = std::filesystem::status(StorageManager::SaveFile);
  // The mask drops the set-user, set-group and sticky bits, leaving the nine read, write and
  // execute bits to compare.
  EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            status.permissions() & std::filesystem::perms::all);
  // Two single-block records and nothing else: no header, no padding.
  EXPECT_EQ((32u + 2u) * 2u, std::filesystem::file_size(StorageManager::SaveFile));
}

class StorageManagerLifeTest : public test::FrameFixture {
 protected:
  // The base teardown runs while the paths are still set. They are static and outlive the fixture,
  // so they are cleared to keep them from the next test in the same process.
  void TearDown() override {
    FrameFixture::TearDown();
    Application::persistentDataPath.clear();
    StorageManager::SaveFile.clear();
    StorageManager::SaveFolder.clear();
  }
  test::TemporaryFolder dir;
};

TEST_F(StorageManagerLifeTest, InitSetsThePathsAndTheFirstFrameReportsReadyOnce) {
  Application::persistentDataPath = dir.path;
  int raised = 0;
  // Subscribed before the component exists, so a report made too early, while it is being added,
  // would be counted too.
  StorageManager::OnStorageManagerInitialized.Add(this, [&] { ++raised; });
  StorageManager& store = SceneObject::Create("StorageManager").AddComponent<StorageManager>();
  // Without an internal files folder on this platform, the save goes to the data folder.
  EXPECT_EQ(dir.path + "/vellorin.sav", StorageManager::GetSaveFile());
  EXPECT_EQ(dir.path + "/", store.GetSaveFolder());
  EXPECT_FALSE(store.initialized);
  EXPECT_EQ(0, raised);
  // Three frames rather than one, so that a report repeated on later frames would raise the count
  // above 1.
  Step(3);
  // The handler refers to the local `raised`, while the event is static and lives on, so it must
  // be removed before the test returns.
  StorageManager::OnStorageManagerInitialized.Remove(this);
  EXPECT_TRUE(store.initialized);
  EXPECT_EQ(1, raised);
}

using Entries = std::vector<std::pair<std::string, SaveValue>>;

// The same entries through the public Save operation of each type.
void SaveOneByOne(StorageManager& store, const Entries& entries) {
  for (const auto& [key, value] : entries) {
    std::visit(
        [&store, &key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The branches must be `if constexpr`: the lambda is compiled once per stored type, and
          // a call such as SaveString with an integer would not compile. A type without a branch
          // here would be skipped silently.
          if constexpr (std::is_same_v<T, std::int32_t>) store.SaveInt(key, v);
          if constexpr (std::is_same_v<T, std::int64_t>) store.SaveLong(key, v);
          if constexpr (std::is_same_v<T, std::uint64_t>) store.SaveULong(key, v);
          if constexpr (std::is_same_v<T, float>) store.SaveFloat(key, v);
          if constexpr (std::is_same_v<T, bool>) store.SaveBool(key, v);
          if constexpr (std::is_same_v<T, std::string>) store.SaveString(key, v);
          if constexpr (std::is_same_v<T, glm::vec3>) store.SaveVector3(key, v);
          if constexpr (std::is_same_v<T, BoolList>) store.SaveList(key, v);
        },
        value);
  }
}

TEST_F(StorageManagerTest, ABatchLeavesTheSameBytesAsSavingOneByOne) {
  // Saved one by one with no file present, this should leave position, unlocked, wallet_2 (41),
  // name, settingsMusicEnabled, dataPreviousGiftOpenedTime, from first to last.
  const Entries batch{
      {"wallet_2", std::int32_t{40}},
      {"dataPreviousGiftOpenedTime", std::int64_t{1767225600}},
      {"settingsMusicEnabled", false},
      {"name", std::string("a text longer than one block of the cipher")},
      {"wallet_2", std::int32_t{41}},  // the later value and place win
      {"unlocked", BoolList{true, false, true}},
      {"position", glm::vec3(1, 2, 3)},
  };
  // Files the batch may meet: none, one holding some of its keys among
  // others, and a damaged one, whose copy must be kept the same way.
  std::vector<std::uint8_t> whole;
  record_file::Append(whole, "settingsMusicEnabled", true, SaveCipher());
  record_file::Append(whole, "kept", std::int32_t{7}, SaveCipher());
  record_file::Append(whole, "wallet_2", std::int32_t{3}, SaveCipher());
  record_file::Append(whole, "alsoKept", std::uint64_t{9}, SaveCipher());
  // Ten bytes are less than one 16-byte cipher block, so the cut falls inside the last record and
  // leaves the earlier ones whole.
  std::vector<std::uint8_t> damaged(whole.begin(), whole.end() - 10);
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> start;
  };
  const Case cases[] = {
      {"no file", std::nullopt}, {"a file with other keys", whole}, {"a damaged file", damaged}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The damaged copy has to go as well; otherwise the copy left by the first run could stand in
    // for one that the batch failed to make.
    auto reset = [&] {
      std::filesystem::remove(StorageManager::SaveFile);
      std::filesystem::remove(StorageManager::GetDamagedCopyFile());
      if (c.start) test::WriteBytes(StorageManager::SaveFile, *c.start);
    };
    reset();
    SaveOneByOne(store, batch);
    const auto oneByOne = test::ReadBytes(StorageManager::SaveFile);
    const auto oneByOneCopy = test::ReadBytes(StorageManager::GetDamagedCopyFile());
    reset();
    // A new store, so nothing that `store` may remember from the saves just made can help the
    // batch.
    StorageManager fresh;
    fresh.SaveBatch(batch);
    EXPECT_EQ(oneByOne, test::ReadBytes(StorageManager::SaveFile));
    EXPECT_EQ(oneByOneCopy, test::ReadBytes(StorageManager::GetDamagedCopyFile()));
    EXPECT_EQ(41, fresh.LoadInt("wallet_2"));
  }
  // Starts from the file the last case left behind, so an empty batch that rewrote or emptied it
  // would be noticed.
  const auto before = test::ReadBytes(StorageManager::SaveFile);
  store.SaveBatch({});
  EXPECT_EQ(before, test::ReadBytes(StorageManager::SaveFile)) << "an empty batch writes nothing";
}

TEST_F(StorageManagerTest, ARefusedSaveIsReportedOnceUntilOneGetsThrough) {
  const std::string gone = dir.File("gone");
  // The folder has not been created, so the writes are refused: 27 single saves and one batch, 28
  // refusals for a single line.
  StorageManager::SaveFile = gone + "/vellorin.sav";
  test::CapturedErrors errors;
  for (int i = 0; i < 27; ++i) store.SaveInt("key" + std::to_string(i), i);
  store.SaveBatch({{"a", std::int32_t{1}}, {"b", true}});
  EXPECT_EQ(1u, errors.Lines()) << errors.Text();
  EXPECT_NE(std::string::npos, errors.Text().find(gone)) << "the line says why: " << errors.Text();

  // Once the folder exists the same path can be written. Both saves succeed, and success adds no
  // line.
  std::filesystem::create_directory(gone);
  store.SaveInt("key", 1);
  store.SaveInt("key", 2);
  EXPECT_EQ(1u, errors.Lines()) << errors.Text();
  EXPECT_EQ(2, store.LoadInt("key"));

  // After a success, the next refusal is news again.
  std::filesystem::remove_all(gone);
  // Two more refusals add one line, not two, which brings the total to 2.
  store.SaveInt("key", 3);
  store.SaveInt("key", 4);
  EXPECT_EQ(2u, errors.Lines()) << errors.Text();
}

}  // namespace
}  // namespace vel
