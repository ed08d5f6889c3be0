/*
 * Starts the real game on data folders that are damaged, odd, missing or already in use, then
 * checks its exit code, its error text and what it left on disk. The first test is driven by a
 * table: a case prepares a new folder, RunOn starts the game on it, and the case's check reads the
 * folder and the output. PlayedSave supplies a genuine save to damage, made by one run of the game
 * plus two settings written from this process. StorageManager::SaveFile is static, so it is
 * pointed at a save just before a StorageManager is used here.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../data/SaveTestSupport.h"
#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Root may write anywhere; dropping that right shows what a player meets.
const std::vector<std::string> WITHOUT_ROOT_OVERRIDE{"setpriv",
                                                     "--bounding-set=-dac_override,-dac_read_search"};

// Overlapping hits count too, because the search resumes one character after the last hit: "aa" is
// found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Drops the file type but keeps the sticky, setuid and setgid bits, so a shared folder reads as
// 01777. When stat fails the test is marked failed and the zeroed info gives 0.
unsigned Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(0, ::stat(path.c_str(), &info)) << path;
  return info.st_mode & 07777u;
}

// A short headless run of the real game on dataDir, stopped by `timeout` should it hang.
test::ProcessResult RunOn(const std::string& dataDir, bool withoutRootOverride = false) {
  std::vector<std::string> command;
  // Only root can pass over the mode bits, so for other users the prefix is left out.
  if (withoutRootOverride && ::geteuid() == 0) command = WITHOUT_ROOT_OVERRIDE;
  // A run that `timeout` has to end returns a nonzero exit code, so a hang shows up in the
  // callers' checks for 0.
  command.insert(command.end(),
                 {"timeout", "60", VELLORIN_BINARY, "--headless", "--frames", "60", "--data-dir", dataDir});
  const std::vector<std::string> args(command.begin() + 1, command.end());
  return test::RunProgram(command.front(), args, {{"ALSOFT_DRIVERS", "null"}});
}

// Without a newline find gives npos and the whole output is parsed; empty output makes parse
// throw, which fails the test.
json FirstState(const test::ProcessResult& run) { return json::parse(run.out.substr(0, run.out.find('\n'))); }

// The save of a player who has played once, with music off and a declined prompt.
std::vector<std::uint8_t> PlayedSave(const std::string& dataDir) {
  const test::ProcessResult first = RunOn(dataDir);
  EXPECT_EQ(0, first.exitCode) << first.err;
  StorageManager::SaveFile = dataDir + "/vellorin.sav";
  StorageManager store;
  // The file is read below while store is still alive, so this relies on both calls having written
  // the save by the time they return.
  store.SaveBool("settingsMusicEnabled", false);
  store.SaveInt("notificationsTimesDeclined", 4);
  StorageManager::SaveFile.clear();
  return test::ReadBytes(dataDir + "/vellorin.sav");
}

// prepare gets an empty folder with mode 0700 before the game starts; check gets the same folder
// after a run that ended with 0.
struct FolderCase {
  const char* name;
  std::function<void(const std::string& dataDir)> prepare;
  std::function<void(const std::string& dataDir, const test::ProcessResult& run)> check;
  bool withoutRootOverride = false;
};

TEST(DataFolderRunTest, DamagedSavesAndOddFoldersNeitherStopNorHangTheGame) {
  const std::vector<FolderCase> cases = {
      {"a save with bytes 224 to 1435 cut out",
       [](const std::string& dir) {
         auto bytes = PlayedSave(dir);
         // Both ends of the cut must lie inside the file. The cut takes 1211 bytes, 224 up to and
         // including 1434, and at least one byte stays behind it, so the hole is in the middle
         // rather than at the end.
         ASSERT_GT(bytes.size(), 1435u);
         bytes.erase(bytes.begin() + 224, bytes.begin() + 1435);
         test::WriteBytes(dir + "/vellorin.sav", bytes);
       },
       [](const std::string& dir, const test::ProcessResult& run) {
         // The start keys were lost, the settings in front of the cut were not.
         EXPECT_EQ(1, FirstState(run).at("bootups"));
         EXPECT_EQ(false, FirstState(run).at("settings").at("music"));
         EXPECT_EQ(1u, Occurrences(run.err, "could not be read whole")) << run.err;
         EXPECT_TRUE(fs::exists(dir + "/vellorin.sav.damaged"));
       }},
      {"a save with a bit flipped in the first start's time",
       [](const std::string& dir) {
         auto bytes = PlayedSave(dir);
         for (const auto& record : record_file::Read(bytes, SaveCipher()).records) {
           // Flips one bit of the ninth byte from the record's end and leaves the file's length
           // alone. A record at offset 100 with size 40 ends at byte 139, so byte 131 changes.
           if (record.key == "dataPreviousBootupTime") bytes[record.offset + record.size - 9] ^= 0x04;
         }
         test::WriteBytes(dir + "/vellorin.sav", bytes);
       },
       [](const std::string&, const test::ProcessResult& run) {
         // PlayedSave's own run was the first start, so a count that survived gives 2, while the
         // cut save above begins again at 1.
         EXPECT_EQ(2, FirstState(run).at("bootups")) << "the count stood before the damage";
         EXPECT_EQ(false, FirstState(run).at("settings").at("music"));
         EXPECT_EQ(1u, Occurrences(run.err, "could not be read whole")) << run.err;
       }},
      {"a FIFO for a save",
       [](const std::string& dir) { ASSERT_EQ(0, ::mkfifo((dir + "/vellorin.sav").c_str(), 0600)); },
       [](const std::string& dir, const test::ProcessResult& run) {
         // Opening a FIFO to read waits for a writer, so a game that simply opened it would hang
         // until `timeout` ended it.
         EXPECT_EQ(1u, Occurrences(run.err, "not a regular file")) << run.err;
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/vellorin.sav")));
         EXPECT_FALSE(fs::exists(dir + "/vellorin.sav.damaged"));
       }},
      {"a save linked to /dev/zero",
       [](const std::string& dir) { fs::create_symlink("/dev/zero", dir + "/vellorin.sav"); },
       [](const std::string& dir, const test::ProcessResult& run) {
         EXPECT_EQ(1u, Occurrences(run.err, "not a regular file")) << run.err;
         // symlink_status looks at the path itself, so the link must have been replaced by a real
         // file; writing through it would not pass.
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/vellorin.sav")));
         EXPECT_FALSE(fs::exists(dir + "/vellorin.sav.damaged"));
       }},
      {"a 300 MB save",
       [](const std::string& dir) {
         // resize_file needs an existing file, so one byte is written first; the part added by
         // growing it reads as zeros.
         std::ofstream(dir + "/vellorin.sav") << "x";
         fs::resize_file(dir + "/vellorin.sav", std::uintmax_t{300} << 20);
       },
       [](const std::string& dir, const test::ProcessResult& run) {
         EXPECT_EQ(1u, Occurrences(run.err, "moved it aside")) << run.err;
         EXPECT_EQ(std::uintmax_t{300} << 20, fs::file_size(dir + "/vellorin.sav.damaged"));
         EXPECT_LT(fs::file_size(dir + "/vellorin.sav"), record_file::MAX_FILE_BYTES);
       }},
      {"stray folders where temporaries go",
       [](const std::string& dir) {
         // The inner folder keeps these from being empty, so a plain remove cannot take them away.
         fs::create_directories(dir + "/vellorin.sav.tmp/inside");
         fs::create_directories(dir + "/vellorin.sav.tmp-AAAAAA/inside");
       },
       [](const std::string& dir, const test::ProcessResult& run) {
         EXPECT_EQ("", run.err);
         EXPECT_EQ(1, FirstState(run).at("bootups"));
         EXPECT_TRUE(fs::exists(dir + "/vellorin.sav.tmp/inside"));
         EXPECT_TRUE(fs::exists(dir + "/vellorin.sav.tmp-AAAAAA/inside"));
         EXPECT_TRUE(record_file::Read(test::ReadBytes(dir + "/vellorin.sav"), SaveCipher()).whole);
       }},
      {"a temporary left by a killed game",
       [](const std::string& dir) { std::ofstream(dir + "/vellorin.sav.tmp-Zk3j9Q") << "half a save"; },
       [](const std::string& dir, const test::ProcessResult& run) {
         EXPECT_EQ("", run.err);
         // A leftover file with a temporary's name goes without a word, whereas the folder with
         // such a name in the case above stays.
         EXPECT_FALSE(fs::exists(dir + "/vellorin.sav.tmp-Zk3j9Q"));
       }},
      {"an existing shared folder with the sticky bit",
       [](const std::string& dir) { ASSERT_EQ(0, ::chmod(dir.c_str(), 01777)); },
       [](const std::string& dir, const test::ProcessResult& run) {
         EXPECT_EQ("", run.err);
         // A folder that was already there keeps its mode, even one open to others; the 0700 of
         // the next test applies to a folder the game makes.
         EXPECT_EQ(01777u, Mode(dir));
         EXPECT_TRUE(fs::exists(dir + "/vellorin.sav"));
       }},
      {"an existing read-only folder",
       [](const std::string& dir) { ASSERT_EQ(0, ::chmod(dir.c_str(), 0500)); },
       [](const std::string& dir, const test::ProcessResult& run) {
         EXPECT_EQ(0500u, Mode(dir)) << "never made writable";
         EXPECT_FALSE(fs::exists(dir + "/vellorin.sav"));
         EXPECT_EQ(1u, Occurrences(run.err, "cannot save")) << run.err;
         // A single newline means the whole error output is one line, so the complaint is not
         // repeated over the 60 frames.
         EXPECT_EQ(1u, Occurrences(run.err, "\n")) << run.err;
       },
       true},
  };
  // Tries the drop once on the harmless program `true`. The result matters only to root, as the
  // loop asks for geteuid() == 0 first.
  const test::ProcessResult canDrop =
      test::RunProgram(WITHOUT_ROOT_OVERRIDE.front(), {WITHOUT_ROOT_OVERRIDE.back(), "true"});
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With the override still in force, mode 0500 would not stop root from writing and the case
    // would prove nothing, so it fails openly and the other cases go on.
    if (c.withoutRootOverride && ::geteuid() == 0 && canDrop.exitCode != 0) {
      ADD_FAILURE() << "cannot drop root's override of file rights here: " << canDrop.err;
      continue;
    }
    test::TemporaryFolder folder;
    const std::string dir = folder.path + "/data";
    ASSERT_EQ(0, ::mkdir(dir.c_str(), 0700));
    c.prepare(dir);
    // A failed ASSERT inside prepare leaves only that lambda, so the loop has to look for it
    // before starting the game.
    if (testing::Test::HasFatalFailure()) return;
    const test::ProcessResult run = RunOn(dir, c.withoutRootOverride);
    ASSERT_EQ(0, run.exitCode) << run.err;
    // The check comes before the mode is put back to 0700, since two cases look at the mode the
    // game left behind.
    c.check(dir, run);
    ::chmod(dir.c_str(), 0700);
  }
}

TEST(DataFolderRunTest, AMissingFolderIsMadeForTheOwnerOnly) {
  test::TemporaryFolder folder;
  const std::string dir = folder.path + "/a/b/vellorin";
  const test::ProcessResult run = RunOn(dir);
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_EQ(0700u, Mode(dir));
  EXPECT_TRUE(fs::exists(dir + "/vellorin.sav"));
}

TEST(DataFolderRunTest, ASecondGameOnTheSameFolderSaysSoAndLeavesIt) {
  test::TemporaryFolder folder;
  const std::string dir = folder.path + "/data";
  const std::string save = dir + "/vellorin.sav";
  test::GameProcess first({"--headless", "--frames", "100000000", "--data-dir", dir},
                          {{"ALSOFT_DRIVERS", "null"}});
  ASSERT_TRUE(first.Started());
  StorageManager::SaveFile = save;
  StorageManager reader;
  // Waits until the first game has counted its start in the save, so it surely holds the folder
  // before the second one is launched.
  ASSERT_TRUE(first.WaitFor([&] { return reader.LoadInt("dataBootups") == 1; }));
  StorageManager::SaveFile.clear();

  const test::ProcessResult second = RunOn(dir);
  EXPECT_EQ(1, second.exitCode);
  EXPECT_NE(std::string::npos, second.err.find("another game is using the data folder " + dir)) << second.err;
  EXPECT_EQ("", second.out);
  EXPECT_FALSE(fs::exists(save + ".damaged"));
  EXPECT_EQ(0, first.Stop(SIGTERM));

  // Once the first game is gone, the folder is free again.
  const test::ProcessResult third = RunOn(dir);
  ASSERT_EQ(0, third.exitCode) << third.err;
  // The refused start was not counted: the first game made it 1 and this one makes it 2.
  EXPECT_EQ(2, FirstState(third).at("bootups"));
}

}  // namespace
}  // namespace vel
