// How the real program meets what its surroundings hand it: odd script files,
// stop signals while a script or a run goes on, and odd things standing where
// its lock file goes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

namespace fs = std::filesystem;

const test::Environment QUIET{{"ALSOFT_DRIVERS", "null"}, {"SDL_AUDIODRIVER", "dummy"}};

// The real game, ended by `timeout` should it hang or read for ever.
test::ProcessResult RunWithin(int seconds, const std::vector<std::string>& args) {
  std::vector<std::string> command{"-k", "5", std::to_string(seconds), VELLORIN_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  return test::RunProgram("timeout", command, QUIET);
}

struct OddScript {
  const char* name;
  std::function<std::string(const test::TemporaryFolder&)> make;  // the path handed to --script
  const char* reason;
};

class OddScriptTest : public ::testing::TestWithParam<OddScript> {};

// Anything but a regular file of at most 1 MiB is refused before the game
// starts, with the reason, and nothing waits on it.
TEST_P(OddScriptTest, IsRefusedAtOnceWithTheReason) {
  test::TemporaryFolder folder;
  const std::string script = GetParam().make(folder);
  const test::ProcessResult run =
      RunWithin(20, {"--headless", "--script", script, "--data-dir", folder.File("data")});
  EXPECT_EQ(2, run.exitCode) << run.err;
  EXPECT_NE(std::string::npos, run.err.find("cannot read the script " + script + ": ")) << run.err;
  EXPECT_NE(std::string::npos, run.err.find(GetParam().reason)) << run.err;
  EXPECT_FALSE(fs::exists(folder.File("data/vellorin.sav"))) << "the game never started";
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddScriptTest,
    ::testing::Values(OddScript{"EndlessDevice", [](const auto&) { return std::string("/dev/zero"); },
                                "not a regular file"},
                      OddScript{"Fifo",
                                [](const test::TemporaryFolder& f) {
                                  ::mkfifo(f.File("script").c_str(), 0600);
                                  return f.File("script");
                                },
                                "not a regular file"},
                      OddScript{"Folder", [](const auto&) { return std::string("/etc"); }, "is a folder"},
                      OddScript{"OverOneMebibyte",
                                [](const test::TemporaryFolder& f) {
                                  std::ofstream(f.File("script")) << std::string(1024 * 1024 + 1, '\n');
                                  return f.File("script");
                                },
                                "larger than 1048576 bytes"},
                      OddScript{"Missing", [](const test::TemporaryFolder& f) { return f.File("absent"); },
                                "does not exist"}),
    [](const auto& param) { return std::string(param.param.name); });

struct Stop {
  const char* name;
  bool window;
  bool script;
  int signal;
};

class StopSignalTest : public ::testing::TestWithParam<Stop> {};

// A stop signal ends a script or a run within a frame and saves everything,
// as quitting does.
TEST_P(StopSignalTest, EndsTheGameAndSavesLikeAQuit) {
  const Stop& stop = GetParam();
  test::TemporaryFolder folder;
  const std::string script = folder.File("forever.txt");
  std::ofstream(script) << "seconds 100000000\n";
  std::vector<std::string> args{"--data-dir", folder.File("data")};
  if (stop.script) {
    args.insert(args.end(), {"--script", script});
  } else {
    args.insert(args.end(), {"--frames", "100000000"});
  }
  test::Environment environment = QUIET;
  if (stop.window) {
    environment["SDL_VIDEODRIVER"] = "offscreen";
  } else {
    args.push_back("--headless");
  }
  test::GameProcess game(args, environment);
  ASSERT_TRUE(game.Started());
  StorageManager::SaveFile = folder.File("data/vellorin.sav");
  StorageManager reader;
  ASSERT_TRUE(game.WaitFor([&] { return reader.LoadInt("dataBootups") == 1; })) << "the game never started";
  // Behind the game's back; the save on the way out writes back what the game holds.
  reader.SaveBool("settingsMusicEnabled", false);
  EXPECT_EQ(0, game.Stop(stop.signal, std::chrono::seconds(20)));
  EXPECT_TRUE(reader.LoadBool("settingsMusicEnabled")) << "the player data was not saved on the way out";
  StorageManager::SaveFile.clear();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(Stop{"HeadlessScriptSigterm", false, true, SIGTERM},
                                           Stop{"HeadlessScriptSigint", false, true, SIGINT},
                                           Stop{"HeadlessScriptSighup", false, true, SIGHUP},
                                           Stop{"WindowScriptSigterm", true, true, SIGTERM},
                                           Stop{"HeadlessRunSighup", false, false, SIGHUP},
                                           Stop{"WindowRunSighup", true, false, SIGHUP}),
                         [](const auto& param) { return std::string(param.param.name); });

struct StrayLock {
  const char* name;
  std::function<void(const std::string& lockFile)> make;
};

class StrayLockTest : public ::testing::TestWithParam<StrayLock> {};

// A link or a FIFO where the lock file goes is replaced by a lock file of the
// game's own, so a second game on the folder is still kept out.
TEST_P(StrayLockTest, IsReplacedAndASecondGameIsKeptOut) {
  test::TemporaryFolder folder;
  const std::string dir = folder.File("data");
  fs::create_directory(dir);
  GetParam().make(dir + "/vellorin.lock");
  test::GameProcess first({"--headless", "--frames", "100000000", "--data-dir", dir}, QUIET);
  ASSERT_TRUE(first.Started());
  StorageManager::SaveFile = dir + "/vellorin.sav";
  StorageManager reader;
  ASSERT_TRUE(first.WaitFor([&] { return reader.LoadInt("dataBootups") == 1; }));
  StorageManager::SaveFile.clear();
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/vellorin.lock")));

  const test::ProcessResult second = RunWithin(60, {"--headless", "--frames", "60", "--data-dir", dir});
  EXPECT_EQ(1, second.exitCode) << second.err;
  EXPECT_NE(std::string::npos, second.err.find("another game is using the data folder")) << second.err;
  EXPECT_EQ(0, first.Stop(SIGTERM));
}

INSTANTIATE_TEST_SUITE_P(
    Strays, StrayLockTest,
    ::testing::Values(StrayLock{"DanglingLink",
                                [](const std::string& lock) {
                                  fs::create_symlink("/nonexistent/lock", lock);
                                }},
                      StrayLock{"LinkOutOfTheFolder",
                                [](const std::string& lock) { fs::create_symlink("/etc/hostname", lock); }},
                      StrayLock{"Fifo", [](const std::string& lock) { ::mkfifo(lock.c_str(), 0600); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StrayLockTest, AFolderWhereTheLockGoesStopsTheGameWithTheReason) {
  test::TemporaryFolder folder;
  const std::string dir = folder.File("data");
  fs::create_directories(dir + "/vellorin.lock/inside");
  const test::ProcessResult run = RunWithin(60, {"--headless", "--frames", "60", "--data-dir", dir});
  EXPECT_EQ(1, run.exitCode) << run.err;
  EXPECT_NE(std::string::npos, run.err.find(dir + "/vellorin.lock")) << run.err;
  EXPECT_NE(std::string::npos, run.err.find("cannot be claimed")) << run.err;
  EXPECT_FALSE(fs::exists(dir + "/vellorin.sav")) << "the game never played unclaimed";
}

}  // namespace
}  // namespace vel
