/*
 * Damages save files in many ways and checks that the store keeps the records before the damage
 * and sets the damaged file aside before rewriting it. Each test starts from a good five-record
 * file that SetUp writes through the store itself, and parses it once so that record offsets and
 * values can be compared later. Cuts, bit flips and garbage mostly go through ExpectRecoveryFrom,
 * which loads, looks up, saves and rereads with a new StorageManager. The remaining tests cover
 * random bytes, the life of the damaged copy, and paths that hold something other than an ordinary
 * save file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

using test::Bytes;

class SaveDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The paths are static members shared by every StorageManager, so they must be set before the
    // first save and are cleared again in TearDown, or they would leak into later tests.
    StorageManager::SaveFile = dir.File("vellorin.sav");
    StorageManager::SaveFolder = dir.path + "/";
    // A sample file of a few records of different types and sizes.
    store.SaveInt("wallet_2", 1234);
    store.SaveBool("settingsMusicEnabled", true);
    store.SaveString("name", "a string longer than one block");
    store.SaveLong("dataPreviousBootupTime", 1767225600);
    store.SaveList("unlocked", {true, false, true, true});
    sample = test::ReadBytes(StorageManager::SaveFile);
    // The records are taken from the file, not from the calls above, so their offsets and sizes
    // index directly into sample.
    records = record_file::Read(sample, SaveCipher()).records;
    ASSERT_EQ(5u, records.size());
  }
  void TearDown() override {
    StorageManager::SaveFile.clear();
    StorageManager::SaveFolder.clear();
  }

  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
  static std::string Copy() { return StorageManager::GetDamagedCopyFile(); }

  // The store reads what survives, keeps a copy of the damaged file before
  // its first rewrite, and that rewrite is a whole file again.
  void ExpectRecoveryFrom(const Bytes& damaged, std::size_t wholeRecords) {
    test::WriteBytes(StorageManager::SaveFile, damaged);
    // A copy left by an earlier round would make the later checks on its existence meaningless.
    std::filesystem::remove(Copy());
    StorageManager fresh;
    fresh.LoadSaveFile();
    // SaveFileData may be unset when nothing could be read, which counts as zero records here.
    const std::size_t cached = fresh.SaveFileData ? fresh.SaveFileData->size() : 0;
    ASSERT_EQ(wholeRecords, cached);
    for (std::size_t i = 0; i < wholeRecords; ++i) {
      EXPECT_EQ(records[i].value, fresh.SaveFileData->at(records[i].key)) << records[i].key;
    }
    // The same lookups are repeated without the loaded data: surviving keys must be found and lost
    // ones must not.
    fresh.ClearLoadedSaveFileData();
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(i < wholeRecords, fresh.Has(records[i].key)) << records[i].key;
    }
    EXPECT_FALSE(Exists(Copy())) << "reading alone must not copy";

    fresh.SaveInt("after", 1);
    ASSERT_TRUE(Exists(Copy()));
    EXPECT_EQ(damaged, test::ReadBytes(Copy()));
    const auto rewritten = record_file::Read(test::ReadBytes(StorageManager::SaveFile), SaveCipher());
    EXPECT_TRUE(rewritten.whole);
    // The rewritten file holds the surviving records plus "after".
    EXPECT_EQ(wholeRecords + 1, rewritten.records.size());
  }

  // Declared before store, so the folder outlives it when the fixture is destroyed.
  test::TemporaryFolder dir;
  StorageManager store;
  Bytes sample;
  std::vector<record_file::Record> records;
};

TEST_F(SaveDamageTest, ATruncatedFileKeepsEveryWholeRecordBeforeTheCut) {
  // With a first record of 41 bytes, a cut at 40 leaves no whole record, one at 41 leaves a valid
  // shorter file, and one at 42 leaves one record and a damaged rest. Length 0 counts as a
  // boundary but still takes the recovery path, since an empty file is treated as damage.
  for (std::size_t length = 0; length < sample.size(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    std::size_t whole = 0;
    bool atBoundary = length == 0;
    for (const auto& record : records) {
      if (record.offset + record.size <= length) ++whole;
      if (record.offset + record.size == length) atBoundary = true;
    }
    const Bytes cut(sample.begin(), sample.begin() + static_cast<long>(length));
    if (atBoundary && length > 0) {
      // A cut between records leaves a shorter file that is whole in itself.
      test::WriteBytes(StorageManager::SaveFile, cut);
      std::filesystem::remove(Copy());
      StorageManager fresh;
      fresh.SaveInt("after", 1);
      EXPECT_FALSE(Exists(Copy()));
      continue;
    }
    ExpectRecoveryFrom(cut, whole);
    // A failed ASSERT leaves only the helper, so the loop has to stop itself before it repeats the
    // failure for every later cut.
    if (HasFatalFailure()) return;
  }
}

TEST_F(SaveDamageTest, ASingleBitFlipNeverCostsTheRecordsBeforeIt) {
  for (std::size_t offset = 0; offset < sample.size(); ++offset) {
    // Which record the byte is in, and whether it is part of its key text
    // (a flipped key letter spells another key, which no reader can tell).
    std::size_t index = 0;
    while (records[index].offset + records[index].size <= offset) ++index;
    // The key text follows the marker and a one-byte key length, which holds because the sample's
    // keys are shorter than 128 bytes.
    const std::size_t keyStart = records[index].offset + 2;
    const bool inKeyText = offset >= keyStart && offset < keyStart + records[index].key.size();
    for (int bit = 0; bit < 8; ++bit) {
      Bytes flipped = sample;
      flipped[offset] ^= static_cast<std::uint8_t>(1 << bit);
      const auto contents = record_file::Read(flipped, SaveCipher());
      SCOPED_TRACE("byte " + std::to_string(offset) + " bit " + std::to_string(bit));
      ASSERT_GE(contents.records.size(), index);
      for (std::size_t i = 0; i < index; ++i) {
        EXPECT_EQ(records[i].key, contents.records[i].key);
        EXPECT_EQ(records[i].value, contents.records[i].value);
      }
      if (inKeyText) continue;
      // Outside the key text a flip has to be noticed in the very record that contains it, neither
      // earlier nor later.
      EXPECT_FALSE(contents.whole);
      EXPECT_EQ(index, contents.records.size());
      EXPECT_EQ(records[index].offset, contents.damageOffset);
    }
  }
  // One flip through the whole store: the copy and a whole rewrite.
  Bytes flipped = sample;
  // The terminator is the last byte of a record, so the fifth byte from the end lies in the
  // ciphertext. Damaging the third record leaves two readable.
  flipped[records[2].offset + records[2].size - 5] ^= 0x10;
  ExpectRecoveryFrom(flipped, 2);
}

TEST_F(SaveDamageTest, GarbageEmptyAndForeignFilesAreSetAsideWhole) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  Bytes garbage(300);
  for (auto& b : garbage) b = static_cast<std::uint8_t>(random());
  Bytes garbageWithMarker = garbage;
  garbageWithMarker[0] = record_file::RECORD_MARKER;
  Bytes tail = sample;
  tail.insert(tail.end(), garbage.begin(), garbage.begin() + 40);

  // The same records under another password.
  const Bytes otherPassword{'o', 't', 'h', 'e', 'r'};
  const Bytes salt(15, 0x33);
  const auto foreignCipher = MakeSaveCipher(otherPassword, salt);
  Bytes foreign;
  // These records have correct framing and differ only in their encryption, so it is the decrypted
  // content that must be refused.
  for (const auto& record : records) record_file::Append(foreign, record.key, record.value, *foreignCipher);

  struct Case {
    const char* name;
    Bytes file;
    std::size_t wholeRecords;
  };
  const Case cases[] = {
      {"garbage", garbage, 0},
      {"garbage behind a record marker", garbageWithMarker, 0},
      {"garbage after whole records", tail, records.size()},
      {"empty file", {}, 0},
      {"another password", foreign, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRecoveryFrom(c.file, c.wholeRecords);
  }
}

TEST_F(SaveDamageTest, RandomBytesNeverCrashTheReader) {
  std::mt19937 random(11);
  for (int round = 0; round < 2000; ++round) {
    Bytes file = sample;
    // A few random changes, sometimes a cut, sometimes extra bytes.
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i) file[random() % file.size()] = static_cast<std::uint8_t>(random());
    // The remainder is always below the current size, so this shortens the file and may empty it.
    if (random() % 3 == 0) file.resize(random() % file.size());
    if (random() % 3 == 0) file.push_back(static_cast<std::uint8_t>(random()));
    const auto contents = record_file::Read(file, SaveCipher());
    EXPECT_LE(contents.records.size(), records.size() + 1);
    if (!contents.whole) {
      // Equality has to be allowed: in a file cut to nothing, 0 is both its size and the only
      // possible offset.
      EXPECT_LE(contents.damageOffset, file.size());
    }
  }
}

TEST_F(SaveDamageTest, TheCopyIsMadeOnceBeforeTheFirstRewrite) {
  Bytes damaged = sample;
  // Removes the terminator and the end of the ciphertext, so only the last record is damaged.
  damaged.resize(sample.size() - 3);
  test::WriteBytes(StorageManager::SaveFile, damaged);
  StorageManager fresh;
  fresh.SaveInt("first", 1);
  fresh.SaveInt("second", 2);
  // After the first save the file is whole again, so the second save must leave the copy as it
  // was.
  EXPECT_EQ(damaged, test::ReadBytes(Copy()));
  EXPECT_EQ(0600u, static_cast<unsigned>(std::filesystem::status(Copy()).permissions() &
                                         std::filesystem::perms::all));
  // A later damage replaces the copy with the newer damaged file.
  test::WriteBytes(StorageManager::SaveFile, Bytes{0x7E, 0x01});
  // The same store has already dealt with one damaged file and must still notice the new one, a
  // marker and a key length with no key behind them.
  fresh.SaveInt("third", 3);
  EXPECT_EQ((Bytes{0x7E, 0x01}), test::ReadBytes(Copy()));
}

TEST_F(SaveDamageTest, WhatIsNoSaveFileAtAllIsDamageThatNeverBlocks) {
  const std::uintmax_t HUGE_SIZE = std::uintmax_t{300} << 20;
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the size is passed in as an
    // argument.
    void (*make)(const std::string& path, std::uintmax_t hugeSize);
    std::uintmax_t keptSize;  // the size of the .damaged file kept aside, 0 for none
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& path, std::uintmax_t) { ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600)); },
       0},
      {"a link to /dev/zero",
       [](const std::string& path, std::uintmax_t) { std::filesystem::create_symlink("/dev/zero", path); },
       0},
      {"a 300 MB file",
       [](const std::string& path, std::uintmax_t size) {
         std::ofstream(path) << "x";
         std::filesystem::resize_file(path, size);
       },
       HUGE_SIZE},
      {"a file one byte over the limit",
       [](const std::string& path, std::uintmax_t) {
         std::ofstream(path) << "x";
         // Growing the file by resizing avoids writing its content; the one byte over the limit
         // tests the exact boundary.
         std::filesystem::resize_file(path, record_file::MAX_FILE_BYTES + 1);
       },
       record_file::MAX_FILE_BYTES + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(StorageManager::SaveFile);
    std::filesystem::remove(Copy());
    c.make(StorageManager::SaveFile, HUGE_SIZE);
    // lstat describes the entry itself, so for the link it does not follow through to /dev/zero.
    struct stat before {};
    ::lstat(StorageManager::SaveFile.c_str(), &before);
    test::CapturedErrors errors;
    StorageManager fresh;
    fresh.LoadSaveFile();
    EXPECT_FALSE(fresh.SaveFileData.has_value());
    EXPECT_FALSE(fresh.Has("wallet_2"));
    EXPECT_EQ(0, fresh.LoadInt("wallet_2"));
    fresh.SaveInt("first", 1);
    fresh.SaveInt("second", 2);

    // One load, two lookups and two saves together may report the damage only once, and the line
    // must name the file.
    EXPECT_EQ(1u, errors.Lines()) << errors.Text();
    EXPECT_NE(std::string::npos, errors.Text().find(StorageManager::SaveFile)) << errors.Text();
    // symlink_status does not follow links, so this holds only if the link or FIFO itself was
    // replaced by a real file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(StorageManager::SaveFile)));
    const auto rewritten = record_file::Read(test::ReadBytes(StorageManager::SaveFile), SaveCipher());
    EXPECT_TRUE(rewritten.whole);
    EXPECT_EQ(2u, rewritten.records.size());
    EXPECT_EQ(c.keptSize != 0, Exists(Copy()));
    if (c.keptSize != 0) {
      // Moved aside, not copied: the same file, never read through.
      struct stat kept {};
      ::stat(Copy().c_str(), &kept);
      // An equal inode shows that the file was renamed; a copy would have received a new one.
      EXPECT_EQ(before.st_ino, kept.st_ino);
      EXPECT_EQ(c.keptSize, static_cast<std::uintmax_t>(kept.st_size));
    }
  }
  // Each round clears the copy only at its start, so the one from the last round is removed here.
  std::filesystem::remove(Copy());
}

TEST_F(SaveDamageTest, AFileThatCannotBeReadIsNeverReplaced) {
  std::filesystem::remove(StorageManager::SaveFile);
  std::filesystem::create_directory(StorageManager::SaveFile);
  // The entry inside keeps the directory from being removed or overwritten by a plain remove or
  // rename, and its survival shows that the save left the path alone.
  std::filesystem::create_directory(StorageManager::SaveFile + "/kept");
  StorageManager fresh;
  EXPECT_FALSE(fresh.Has("wallet_2"));
  EXPECT_EQ(0, fresh.LoadInt("wallet_2"));
  fresh.LoadSaveFile();
  EXPECT_FALSE(fresh.SaveFileData.has_value());
  fresh.SaveInt("wallet_2", 1);
  EXPECT_TRUE(Exists(StorageManager::SaveFile + "/kept"));
}

}  // namespace
}  // namespace vel
