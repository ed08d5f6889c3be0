/*
 * Runs the game as a separate process and judges it from outside, by its exit code, its error
 * output and the names in the analytics log it leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

// Keeps file order and repeats, so the tests can compare the exact sequence of events.
std::vector<std::string> LoggedNames(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
  return names;
}

// What a player sees in the log of two starts: the first language choice and the consent event only on the
// first.
TEST(AnalyticsLogRunTest, TheLogShowsTheEventsOfEachStart) {
  test::TemporaryFolder folder;
  const std::string script = folder.File("menu.txt"), log = folder.File("events.jsonl");
  // Waiting for the main menu before quitting lets each start get as far as its last expected
  // event.
  std::ofstream(script) << "wait-state MAIN_MENU\nquit\n";
  const std::vector<std::string> args{"--headless",        "--script",        script, "--data-dir",
                                      folder.File("data"), "--analytics-log", log};
  ASSERT_EQ(0, test::RunGame(args).exitCode);
  const std::vector<std::string> first{"Settings_Language_Activated",
                                       "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On", "Initializing",
                                       "Main_Menu"};
  EXPECT_EQ(first, LoggedNames(log));
  // The same arguments mean the same data folder and log: the game now knows it has run before,
  // and its two events are added after the four of the first start.
  ASSERT_EQ(0, test::RunGame(args).exitCode);
  std::vector<std::string> both = first;
  both.insert(both.end(), {"Initializing", "Main_Menu"});
  EXPECT_EQ(both, LoggedNames(log));
}

TEST(AnalyticsLogRunTest, ALogThatCannotBeWrittenStopsTheStartWithItsReason) {
  test::TemporaryFolder folder;
  // The log path is the temporary folder itself, which cannot be opened as a file. The start must
  // fail with exit code 1 and name that path.
  const auto result = test::RunGame(
      {"--headless", "--frames", "1", "--data-dir", folder.File("data"), "--analytics-log", folder.path});
  EXPECT_EQ(1, result.exitCode);
  EXPECT_THAT(result.err, HasSubstr("analytics log " + folder.path));
}

}  // namespace
}  // namespace vel
