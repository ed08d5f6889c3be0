/*
 * Runs the real game as a separate process and checks what it keeps in its save file from one
 * start to the next. One suite seeds a save, lets the game start on it, stops the game with a
 * signal and reads the file back through --dump-save. The other test makes two short runs on one
 * folder, edits the settings between them and compares the state printed on the first output line.
 * There is no fixture to manage the static StorageManager::SaveFile, so each test sets it and
 * clears it at its end.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../support/GameProcess.h"
#include "SaveTestSupport.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

using nlohmann::json;

// Every record of a save file as the real program's inspector prints it.
std::map<std::string, json> DumpedRecords(const std::string& file) {
  // The function returns a value, so it can only use EXPECT here: the ASSERT macros need a void
  // function. After a failed dump it goes on with whatever was printed.
  const test::ProcessResult dump = test::RunGame({"--dump-save", file});
  EXPECT_EQ(0, dump.exitCode) << dump.err;
  std::map<std::string, json> records;
  std::istringstream lines(dump.out);
  for (std::string line; std::getline(lines, line);) {
    const json record = json::parse(line);
    // The map forgets the file's order, and a key printed twice would keep its later value.
    records[record.at("key").get<std::string>()] = record.at("value");
  }
  return records;
}

// One way to stop the game. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores.
struct Ending {
  const char* name;
  bool window;
  int signal;
};

class SavePersistenceTest : public ::testing::TestWithParam<Ending> {};

TEST_P(SavePersistenceTest, ThePlayersDataSurvivesTheProgramBeingStopped) {
  const Ending& ending = GetParam();
  test::TemporaryFolder dir;
  StorageManager::SaveFile = dir.File("vellorin.sav");
  {
    // A player who has played before: coins, music off, one start so far.
    StorageManager store;
    store.SaveLong("dataPreviousBootupTime", 1700000000);
    // The game's own start raises this to 2, which is what the wait below looks for.
    store.SaveInt("dataBootups", 1);
    store.SaveInt("wallet_2", 77);
    store.SaveBool("settingsMusicEnabled", false);
    store.SaveBool("settingsSoundEnabled", true);
    store.SaveInt("dataTotalPlayerGames", 5);
  }
  // The frame limit is far beyond what the test waits for, so the signal ends the run and not the
  // count.
  std::vector<std::string> args{"--data-dir", dir.path, "--frames", "100000000"};
  // Silent audio drivers, and the offscreen video driver for the window case, let the test run on
  // a machine without sound or display.
  test::Environment environment{{"ALSOFT_DRIVERS", "null"}, {"SDL_AUDIODRIVER", "dummy"}};
  if (ending.window) {
    environment["SDL_VIDEODRIVER"] = "offscreen";
  } else {
    args.push_back("--headless");
  }
  test::GameProcess run(args, environment);
  ASSERT_TRUE(run.Started());
  StorageManager reader;
  // The reader never calls LoadSaveFile, so it holds no cached copy and each poll sees the file as
  // the game has left it by then.
  ASSERT_TRUE(run.WaitFor([&] { return reader.LoadInt("dataBootups") == 2; }))
      << "the start-up load never ended";
  EXPECT_EQ(0, run.Stop(ending.signal));

  const auto records = DumpedRecords(StorageManager::SaveFile);
  // None of these keys is in the seeded file, so finding them shows that the game wrote them
  // itself.
  for (const char* key : {"dataPreviousInterstitialAdTime", "dataPreviousRewardedAdTime",
                          "dataPreviousCrosspromoAdTime",   "dataPlayerOpenedGifts",
                          "dataPreviousGiftOpenedTime",     "settingsVibrationEnabled",
                          "cameraPermissionRequested",      "settingsCameraEnabled",
                          "settingsTargetedAdsEnabled",     "microphonePermissionRequested",
                          "settingsMicrophoneEnabled",      "notificationsPermissionRequested",
                          "settingsNotificationsEnabled",   "settingsNotificationId",
                          "settingsComebackNotificationId", "giftsBeforeNotificationPermission",
                          "notificationsTimesDeclined",     "settingsGooglePlayLogInDisplayed",
                          "settingsGooglePlayLoggedIn",     "settingsLanguage"}) {
    EXPECT_TRUE(records.contains(key)) << key << " was not saved on the way out";
  }
  // Runs may go on in the background; nothing the player had is lost.
  EXPECT_GE(records.at("wallet_2").get<int>(), 77);
  // Settings must match exactly, while the coins and the game count above and below may have
  // grown.
  EXPECT_EQ(json(false), records.at("settingsMusicEnabled"));
  EXPECT_EQ(json(true), records.at("settingsSoundEnabled"));
  EXPECT_GE(records.at("dataTotalPlayerGames").get<int>(), 5);
  EXPECT_EQ(json(2), records.at("dataBootups"));
  EXPECT_EQ(json(1700000000), records.at("dataPreviousBootupTime"));
  StorageManager::SaveFile.clear();
}

// The last argument names each case after its Ending, so a failure shows up as, for example,
// .../WindowSigterm instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Endings, SavePersistenceTest,
                         ::testing::Values(Ending{"HeadlessSigterm", false, SIGTERM},
                                           Ending{"HeadlessSigint", false, SIGINT},
                                           Ending{"WindowSigterm", true, SIGTERM}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(StateDumpTest, ShowsTheSettingsAndCountsTheStarts) {
  test::TemporaryFolder dir;
  test::ProcessResult run = test::RunGame({"--headless", "--frames", "60", "--data-dir", dir.path});
  ASSERT_EQ(0, run.exitCode) << run.err;
  // Only the first line is the state. Without a newline find gives npos, and substr then takes the
  // whole output.
  json state = json::parse(run.out.substr(0, run.out.find('\n')));
  EXPECT_EQ(1, state.at("bootups"));
  EXPECT_EQ(
      (json{
          {"music", true}, {"sound", true}, {"vibration", true}, {"notifications", false}, {"language", 0}}),
      state.at("settings"));

  // These saves go into the file the first run left. Music, notifications and language get values
  // other than the first run showed, so the second run can only match by reading them from the
  // file.
  StorageManager::SaveFile = dir.File("vellorin.sav");
  StorageManager store;
  store.SaveBool("settingsMusicEnabled", false);
  store.SaveBool("settingsSoundEnabled", true);
  store.SaveBool("settingsVibrationEnabled", true);
  store.SaveBool("settingsNotificationsEnabled", true);
  store.SaveInt("settingsLanguage", 2);
  run = test::RunGame({"--headless", "--frames", "60", "--data-dir", dir.path});
  ASSERT_EQ(0, run.exitCode) << run.err;
  state = json::parse(run.out.substr(0, run.out.find('\n')));
  // The saves above replace only their own records, so the count of 1 from the first run is still
  // there to be raised.
  EXPECT_EQ(2, state.at("bootups"));
  EXPECT_EQ(
      (json{
          {"music", false}, {"sound", true}, {"vibration", true}, {"notifications", true}, {"language", 2}}),
      state.at("settings"));
  StorageManager::SaveFile.clear();
}

}  // namespace
}  // namespace vel
