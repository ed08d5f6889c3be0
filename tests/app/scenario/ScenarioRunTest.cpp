/*
 * Plays short scripts in the real game with sound off and checks how each run ends, what it
 * reports and what state it dumped. The scripts go through RunMuted, which packs these three
 * results into a ScriptRun. Some tests read the dumps field by field, while ScenarioCommandTest
 * takes tables of scripts and looks at the exit code and error text alone. In those tables exit
 * code 1 marks a well-formed command that failed while running, and 2 a line that could not be
 * understood.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptRun.h"

namespace vel {
namespace {

// A muted run, its dumps and its errors.
struct ScriptRun {
  int exitCode = -1;
  std::vector<nlohmann::json> dumps;
  std::string errors;
};

// The dumps are parsed before the caller looks at the exit code, so standard output must hold one
// JSON value per line even when the run fails: a line that is not JSON makes the parser throw.
// Each call plays in a fresh data folder, so no test sees another's progress.
ScriptRun RunMuted(const std::string& script) {
  const test::ProcessResult result = test::RunScript(script, {"--mute"}, {{"ALSOFT_DRIVERS", "null"}});
  return {result.exitCode, test::Dumps(result.out), result.err};
}

TEST(ScenarioRunTest, RunStartsARunThatWaitsForTheFirstTap) {
  const ScriptRun run = RunMuted("run\ndump\ntap\nseconds 0.5\ndump\n");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  ASSERT_EQ(2u, run.dumps.size());
  const nlohmann::json& start = run.dumps[0];
  EXPECT_EQ("PLAYING", start["gameState"]);
  EXPECT_EQ(1, start["level"]);
  EXPECT_EQ(0, start["score"]);
  EXPECT_EQ(1, start["deliveryItemsRemaining"]);
  EXPECT_EQ(1, start["conveyor"]);
  EXPECT_EQ(false, start["holding"]);
  EXPECT_EQ((nlohmann::json{"ROAD_SINGLE", "PAVEMENT_MIDDLE", "ROAD_SINGLE"}), start["street"]);
  EXPECT_EQ(-14.0, start["movementLimitDown"]);
  EXPECT_EQ("NONE", start["gameContinue"]);
  EXPECT_EQ(4.0, start["player"]["z"]);
  EXPECT_EQ(-1, start["player"]["direction"]);
  EXPECT_EQ(true, start["player"]["playing"]);
  EXPECT_EQ(false, start["player"]["firstTapDone"]);
  EXPECT_EQ("NONE", start["player"]["powerUp"]);
  EXPECT_GE(start["cars"].get<int>(), 4) << "two lanes of at least two cars";
  EXPECT_EQ(true, run.dumps[1]["player"]["firstTapDone"]);
  // Direction -1 leads towards smaller z: the player stands at 4.0 until the tap and is below it
  // half a second later.
  EXPECT_LT(run.dumps[1]["player"]["z"].get<double>(), 4.0);
}

// A script, how the run ends and what it says on its way out.
struct CommandCase {
  const char* name;
  const char* script;
  int exitCode;
  const char* error;
};

class ScenarioCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ScenarioCommandTest, RunsOrFailsWithItsReason) {
  const CommandCase& c = GetParam();
  const ScriptRun run = RunMuted(c.script);
  EXPECT_EQ(c.exitCode, run.exitCode) << run.errors;
  // The expected text may be any part of the errors, so a case can leave out the line number or
  // the end of a message.
  EXPECT_NE(std::string::npos, run.errors.find(c.error)) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ScenarioCommandTest,
    ::testing::Values(
        CommandCase{"Reached", "wait-state MAIN_MENU 10\nexpect gameState == MAIN_MENU\n", 0, ""},
        CommandCase{"TimedOut", "wait-state PLAYING 1\n", 1, "line 1: gameState did not become PLAYING"},
        CommandCase{"NoName", "wait-state\n", 2, "wait-state needs a state name"},
        CommandCase{"BadSeconds", "wait-state PLAYING soon\n", 2, "wait-state needs a state name"},
        CommandCase{"RunTakesNothing", "run now\n", 2, "run takes 0 arguments"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ScenarioMenuTest, PlayReachesPlayingAfterTheTransitionAndFourCountdownSteps) {
  const ScriptRun run = RunMuted(
      "wait-state MAIN_MENU 10\nframes 5\nexpect menus contains mainMenu\npress AdConsentOkClicked\n"
      "press MainMenuPlayClicked\ndump\n"
      "wait-state PLAYING 5\ndump\nexpect menus !contains mainMenu\nexpect labels.ingameCountdownLabel == "
      "Go!\n");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  ASSERT_EQ(2u, run.dumps.size());
  EXPECT_EQ("LOADING_GAMEPLAY", run.dumps[0]["gameState"]);
  // This is the game's time, counted in frames, not time on the wall. The expected wait adds up to
  // 2.5 seconds and the tolerance of 6 frames is 0.1, so 2.4 to 2.6 passes.
  const double took = run.dumps[1]["time"].get<double>() - run.dumps[0]["time"].get<double>();
  // The press's second frame is already counted; each wait ends on the first frame past its time.
  EXPECT_NEAR(0.5 + 0.5 + 4 * 0.375, took, 6.0 / 60);
}

TEST(ScenarioMenuTest, TheNextLevelsCaptionReadsLevelTwo) {
  // The dump falls 0.4 seconds into LOADING_NEXT_LEVEL, while the transition window that carries
  // the caption is still up.
  const ScriptRun run = RunMuted("run\ntap\nwait-state LOADING_NEXT_LEVEL 10\nseconds 0.4\ndump\n");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  EXPECT_EQ("LEVEL 2", run.dumps.at(0)["labels"]["transitionLabel"]);
  const nlohmann::json& menus = run.dumps.at(0)["menus"];
  EXPECT_NE(menus.end(), std::find(menus.begin(), menus.end(), "transition"));
}

// A second table for the same fixture. Its prefix must differ from Waits, because the prefix is
// part of the full test name and two equal ones would collide.
INSTANTIATE_TEST_SUITE_P(
    Presses, ScenarioCommandTest,
    ::testing::Values(
        CommandCase{"HiddenButton", "wait-state MAIN_MENU 10\nframes 5\npress GameEndMenuHomeClicked\n", 1,
                    "line 3: press: no visible, interactable button is bound to GameEndMenuHomeClicked"},
        CommandCase{"NoHandler", "press\n", 2, "press takes 1 argument"},
        CommandCase{"ScreenshotHeadless", "screenshot shot.png\n", 1, "screenshot needs a window"},
        CommandCase{"ContainsOnAText", "expect gameState contains MAIN\n", 1, "not a list"},
        CommandCase{"QuitFromTheExitQuestion",
                    "wait-state MAIN_MENU 10\nframes 5\npress AdConsentOkClicked\nback\n"
                    "expect menus contains exitGameMenu\n"
                    "press ExitGameMenuYesClicked\nexpect quit == true\nframes 10\n",
                    0, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// The coin counter opens the carousel; a finger's drag and the arrow keys move
// its focus, and the dump tells which ball is in the middle.
TEST(ScenarioMenuTest, DragAndArrowsMoveTheInventorysFocus) {
  const ScriptRun run = RunMuted(
      "wait-state MAIN_MENU 10\nframes 5\npress AdConsentOkClicked\nframes 30\npress "
      "CurrencyAmountClicked\nframes 3\ndump\n"
      "drag -200 0 0.5\nseconds 3\ndump\narrow left\nframes 2\ndump\n"
      "press InventoryBackClicked\ndump\n");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  ASSERT_EQ(4u, run.dumps.size());
  const nlohmann::json& opened = run.dumps[0]["inventory"];
  EXPECT_EQ(0, opened["category"]);
  EXPECT_EQ(1, opened["object"]);
  EXPECT_EQ(true, opened["unlocked"]) << "every player owns the first ball";
  EXPECT_EQ(false, opened["locked"]);
  // How far the drag carries is left open, as long as it passes ball 1. The arrow is then checked
  // against wherever the drag ended: one step back from there.
  const int dragged = run.dumps[1]["inventory"]["object"].get<int>();
  EXPECT_GT(dragged, 1);
  EXPECT_EQ(dragged - 1, run.dumps[2]["inventory"]["object"]);
  EXPECT_EQ("MAIN_MENU", run.dumps[3]["gameState"]);
  EXPECT_EQ(nullptr, run.dumps[3]["inventory"]["object"]);
}

}  // namespace
}  // namespace vel
