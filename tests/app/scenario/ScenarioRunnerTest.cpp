/*
 * Checks the script language: how many frames a command steps, how expect compares a field, and
 * how a bad or failing line ends the run. Most tests play a script in a separate headless process
 * and judge its exit code and output, while the comparison tables call CompareField directly on
 * JSON states built by hand. Exit code 0 means the script ran through or quit, 1 that an
 * expectation failed, 2 that a line or the script itself could not be read.
 */
#include "app/scenario/ScenarioRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../support/Done.h"
#include "ScriptRun.h"
#include "app/scenario/StateCompare.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

using test::Dumps;
using test::RunScript;

TEST(ScenarioRunnerTest, CommandsStepTheFramesTheyShould) {
  struct Case {
    const char* commands;
    long frames;
  };
  // Half a second is 30 frames at 60 a second. A tap costs the same two frames as down and up,
  // while a clock jump steps none. In the last case the comments and blank lines add nothing to
  // the 2 frames of its one command.
  const Case cases[] = {
      {"frames 5", 5},     {"frames 0", 0},
      {"seconds 0.5", 30}, {"seconds 0", 0},
      {"tap", 2},          {"down\nup", 2},
      {"back", 1},         {"background\nforeground", 2},
      {"clock +3600", 0},  {"# only a comment\n\n   \nframes 2   # and a trailing one", 2},
  };
  // One run: each case's commands, then a check of the frames so far.
  std::string script;
  long total = 0;
  for (const Case& c : cases) {
    // The checks are cumulative: after frames 5, frames 0 and seconds 0.5 the script expects frame
    // 35, and at the end 44. A wrong count stops the script at the first case it affects.
    total += c.frames;
    script += std::string(c.commands) + "\nexpect frame == " + std::to_string(total) + "\n";
  }
  const test::ProcessResult result = RunScript(script + "dump\n");
  ASSERT_EQ(0, result.exitCode) << result.err << "in\n" << script;
  const auto dumps = Dumps(result.out);
  ASSERT_EQ(1u, dumps.size());
  EXPECT_EQ(total, dumps[0]["frame"]);
}

TEST(ScenarioRunnerTest, DumpPrintsTheStateAsOneJsonLine) {
  const test::ProcessResult result = RunScript("frames 1\ndump\nseconds 1\ndump\n");
  ASSERT_EQ(0, result.exitCode) << result.err;
  const auto dumps = Dumps(result.out);
  ASSERT_EQ(2u, dumps.size());
  EXPECT_EQ(1, dumps[0]["frame"]);
  EXPECT_EQ(61, dumps[1]["frame"]);
  // Rounding to a whole number of frames drops any small error in the time, so what is compared is
  // the count, 61.
  EXPECT_DOUBLE_EQ(61.0 / 60.0, std::round(dumps[1]["time"].get<double>() * 60.0) / 60.0);
  for (const char* key :
       {"gameState", "scene", "globalManagersInitialized", "localManagersInitialized", "timeScale"}) {
    EXPECT_TRUE(dumps[0].contains(key)) << key;
  }
}

TEST(ScenarioRunnerTest, QuitEndsTheScriptSuccessfully) {
  // Both lines after quit would leave a trace if they ran: the expect would fail the run and the
  // dump would print.
  const test::ProcessResult result = RunScript("frames 2\nquit\nexpect frame == 999\ndump\n");
  EXPECT_EQ(0, result.exitCode) << result.err;
  EXPECT_EQ("", result.out) << "nothing after quit runs";
}

TEST(ScenarioRunnerTest, ExpectComparesEachWay) {
  const nlohmann::json state = {{"frame", 3}, {"scene", "Loading"}, {"timeScale", 1.0}, {"ready", false}};
  struct Case {
    const char* field;
    const char* op;
    const char* expected;
    bool holds;
  };
  // Numbers compare by value, so the text 3.0 matches the integer 3. Loading does sort before
  // Main, yet that case must fail because text has no order here, and so must a field the state
  // does not have.
  const Case cases[] = {
      {"frame", "==", "3", true},        {"frame", "!=", "4", true},     {"frame", "<", "4", true},
      {"frame", "<=", "3", true},        {"frame", ">", "2", true},      {"frame", ">=", "3", true},
      {"frame", "==", "4", false},       {"frame", "!=", "3", false},    {"frame", "<", "3", false},
      {"frame", "<=", "2", false},       {"frame", ">", "3", false},     {"frame", ">=", "4", false},
      {"frame", "==", "3.0", true},      {"timeScale", "==", "1", true}, {"scene", "==", "Loading", true},
      {"scene", "!=", "Loading", false}, {"scene", "!=", "Main", true},  {"scene", "<", "Main", false},
      {"ready", "==", "false", true},    {"ready", "==", "true", false}, {"nosuch", "==", "1", false},
  };
  for (const Case& c : cases) {
    const Status compared = CompareField(state, c.field, c.op, c.expected);
    EXPECT_EQ(c.holds, compared.Ok())
        << c.field << " " << c.op << " " << c.expected << ": " << compared.Reason();
    if (!c.holds) {
      EXPECT_FALSE(compared.Reason().empty()) << "a failed comparison says why";
    }
  }

  const test::ProcessResult holding = RunScript(
      "frames 3\nexpect frame == 3\nexpect frame >= 2\nexpect scene == Loading\nexpect timeScale < 2\n");
  EXPECT_EQ(0, holding.exitCode) << holding.err;
}

TEST(ScenarioRunnerTest, FailedExpectationNamesItsLineWithExpectedAndFound) {
  const test::ProcessResult numbers = RunScript("frames 3\n\nexpect frame == 7\nframes 1\n");
  EXPECT_EQ(1, numbers.exitCode);
  EXPECT_THAT(numbers.err, HasSubstr("line 3: expected frame == 7, found 3"));

  // Found values are printed as JSON, which puts quotes around text but not around numbers.
  const test::ProcessResult text = RunScript("frames 1\nexpect scene == Main\n");
  EXPECT_EQ(1, text.exitCode);
  EXPECT_THAT(text.err, HasSubstr("line 2: expected scene == Main, found \"Loading\""));

  const test::ProcessResult missing = RunScript("expect nosuch == 1\n");
  EXPECT_THAT(missing.err, HasSubstr("line 1: field nosuch is not in the state"));

  const test::ProcessResult unordered = RunScript("expect scene < Main\n");
  EXPECT_THAT(unordered.err, HasSubstr("cannot be ordered"));
}

TEST(ScenarioRunnerTest, BadLinesStopTheScriptWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The case with nan is there beside the negative and wordy ones because standard number parsers
  // accept it as a value, though it is not >= 0.
  const Case cases[] = {
      {"jump", "unknown command jump"},
      {"frames", "frames takes 1 argument"},
      {"frames 1 2", "frames takes 1 argument"},
      {"frames -1", "frames needs a whole number >= 0"},
      {"frames 1.5", "frames needs a whole number >= 0"},
      {"frames many", "frames needs a whole number >= 0"},
      {"seconds -2", "seconds needs a number >= 0"},
      {"seconds soon", "seconds needs a number >= 0"},
      {"seconds nan", "seconds needs a number >= 0"},
      {"tap here", "tap takes 0 arguments"},
      {"down 1", "down takes 0 arguments"},
      {"back now", "back takes 0 arguments"},
      {"quit please", "quit takes 0 arguments"},
      {"dump all", "dump takes 0 arguments"},
      {"clock 3600", "clock needs +SECONDS"},
      {"clock +", "clock needs +SECONDS"},
      {"clock +soon", "clock needs +SECONDS"},
      {"clock", "clock needs +SECONDS"},
      {"expect frame ==", "expect takes 3 arguments"},
      {"expect frame =~ 3", "unknown comparison =~"},
      {"drag -300 0", "drag needs DX DY in pixels and the SECONDS it takes"},
      {"drag left 0 0.5", "drag needs DX DY in pixels and the SECONDS it takes"},
      {"drag -300 0 -1", "drag needs DX DY in pixels and the SECONDS it takes"},
      {"arrow sideways", "arrow needs left, right, up or down"},
      {"arrow", "arrow needs left, right, up or down"},
      {"pad x", "pad needs a, b, start, up, down, left or right"},
      {"pad", "pad needs a, b, start, up, down, left or right"},
      {"unlock first", "unlock needs the id of a ball"},
  };
  // Each bad line needs its own run; they run side by side.
  std::vector<std::future<test::ProcessResult>> runs;
  for (const Case& c : cases) {
    const std::string script = std::string("frames 1\n# note\n") + c.line + "\ndump\n";
    // The lambda copies the script because the loop's string may be gone before the new thread
    // reads it. RunScript makes a folder of its own per call, so the parallel runs share no files.
    runs.push_back(std::async(std::launch::async, [script] { return RunScript(script); }));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.line);
    const test::ProcessResult result = runs[i].get();
    EXPECT_EQ(2, result.exitCode);
    EXPECT_THAT(result.err, HasSubstr(std::string("line 3: ") + c.message));
    EXPECT_EQ("", result.out) << "the script stops at the bad line";
  }
}

TEST(ScenarioRunnerTest, MissingScriptIsAnError) {
  test::TemporaryFolder folder;
  const test::ProcessResult result =
      test::RunGame({"--headless", "--script", folder.path + "/absent.txt", "--data-dir", folder.path});
  EXPECT_EQ(2, result.exitCode);
  EXPECT_THAT(result.err, HasSubstr("cannot read the script"));
}

TEST(ScenarioRunnerTest, CompareWalksNestedFields) {
  // A braced list becomes a JSON object only when every element is a pair that starts with a
  // string, so items stays an array.
  const nlohmann::json state = {{"player", {{"lives", 2}, {"items", {"dog", "parcel"}}}},
                                {"name", "courier"}};
  EXPECT_TRUE(test::Done(CompareField(state, "player.lives", ">=", "2")));
  // Dots separate the steps of a path, and a number picks an array element counted from 0: items.1
  // is parcel and items.2 is past the end. The path name.first fails because name is text and has
  // nothing below it.
  EXPECT_TRUE(test::Done(CompareField(state, "player.items.1", "==", "parcel")));
  EXPECT_THAT(CompareField(state, "player.items.2", "==", "x").Reason(), HasSubstr("not in the state"));
  EXPECT_FALSE(CompareField(state, "name.first", "==", "x").Ok());
  const Status mismatch = CompareField(state, "player.lives", "==", "two");
  EXPECT_FALSE(mismatch.Ok());
  EXPECT_THAT(mismatch.Reason(), HasSubstr("expected player.lives == two, found 2"));
}

}  // namespace
}  // namespace vel
