/*
 * Plays one session with the gift menu through test::RunScript, then checks the four JSON states
 * it dumped, in the order the script wrote them. A failing expect inside the script shows up as a
 * non-zero exit code, so that code and the number of dumps are asserted before any dump is
 * indexed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptRun.h"

namespace vel {
namespace {

// A gift opened, the reminders allowed, a trip away and back, then an hour on
// the clock: the dumps show the gift's time and the schedule at each point.
TEST(GiftScenarioTest, TheClockDrivesTheGiftTimerAndTheDumpShowsTheReminders) {
  const std::string script =
      "wait-state MAIN_MENU 10\nframes 5\npress AdConsentOkClicked\nframes 30\n"
      "press MainMenuGiftClicked\npress GiftMenuOpenGiftClicked\nseconds 4\ndump\n"
      "press GiftMenuBackClicked\nseconds 0.5\npress NotificationMenuYesClicked\nseconds 0.5\n"
      "background\ndump\nforeground\ndump\n"
      "clock +3600\nseconds 1.1\ndump\nexpect gameState == MAIN_MENU\npress MainMenuGiftClicked\n"
      "expect gameState == GIFT_MENU\nquit\n";
  const test::ProcessResult run = test::RunScript(script);
  ASSERT_EQ(0, run.exitCode) << run.err;
  const std::vector<nlohmann::json> dumps = test::Dumps(run.out);
  ASSERT_EQ(4u, dumps.size());

  const nlohmann::json& opened = dumps[0];
  EXPECT_EQ("OPENING_GIFT", opened["gameState"]);
  EXPECT_EQ(false, opened["gift"]["ready"]);
  // The wait starts at 60 seconds and the script plays 4 of them before this dump: 60 - 4 = 56,
  // give or take 1.
  EXPECT_NEAR(56, opened["gift"]["secondsUntilNext"].get<int>(), 1)
      << "the second gift comes a minute after the first";
  const int reward = opened["gift"]["reward"];
  EXPECT_TRUE(reward == 25 || reward == 30 || reward == 35 || reward == 40) << reward;
  EXPECT_EQ(std::to_string(reward), opened["labels"]["giftMenuRewardLabel"]);
  EXPECT_EQ(std::to_string(reward), opened["labels"]["currencyAmountLabel"]);

  const nlohmann::json& away = dumps[1];
  ASSERT_EQ(2u, away["notifications"].size());
  // Two half seconds have passed since the first dump, so about 55 are left. The second reminder's
  // delay is a full day, 24 * 3600 = 86400.
  EXPECT_NEAR(55, away["notifications"][0]["delay"].get<int>(), 1);
  EXPECT_FALSE(away["notifications"][0]["title"].get<std::string>().empty());
  EXPECT_EQ(86400, away["notifications"][1]["delay"]);
  EXPECT_FALSE(away["notifications"][1]["title"].get<std::string>().empty());
  EXPECT_TRUE(dumps[2]["notifications"].empty()) << "coming back cancels them";

  // The hour's jump far outruns the 55 seconds left, so the gift is due.
  const nlohmann::json& later = dumps[3];
  EXPECT_EQ(true, later["gift"]["ready"]);
  EXPECT_EQ(0, later["gift"]["secondsUntilNext"])
      << "a due gift counts no time, not how long ago it came due";
}

}  // namespace
}  // namespace vel
