/*
 * Checks how the bot's runs are told: first the functions that build the sentences, on hand-made
 * data, then the real program's output on a terminal and through a pipe. The first group fills the
 * fields of an Autoplay directly and plays no frame. The second starts the game as a child process
 * on a temporary data folder and looks for key phrases in what it prints.
 */
#include "app/bot/AutoplayReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "app/bot/BotFinger.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(AutoplayReportTest, EachRunEndIsOneLineInWords) {
  struct Case {
    BotRunEnd ending;
    const char* expected;
  };
  // An ending's values are level, score, cause, run number and whether it came after a continue. A
  // score of 1 takes the singular "point", while 0 and 120 take the plural.
  const Case cases[] = {
      {{3, 120, BotRunEnd::Cause::CAR, 1, false}, "Run 1: level 3, 120 points, hit by a car"},
      {{1, 0, BotRunEnd::Cause::RIVER, 2, false}, "Run 2: level 1, 0 points, fell into the river"},
      {{5, 1, BotRunEnd::Cause::CAR, 12, false}, "Run 12: level 5, 1 point, hit by a car"},
      {{9, 300, BotRunEnd::Cause::RIVER, 4, true},
       "Run 4, after a continue: level 9, 300 points, fell into the river"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, DescribeRunEnd(c.ending));
}

class BotTallyTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the device is there for the finger and
  // the finger for the bot.
  HeadlessDevice device;
  BotFinger finger{device};
  Autoplay bot{finger};
};

TEST_F(BotTallyTest, TheSummarySaysHowTheRunsWent) {
  bot.runs = 1;
  bot.bestLevel = 8;
  bot.bestScore = 34;
  EXPECT_EQ("The bot played 1 run: best level 8, best score 34, and never lost the courier.",
            DescribeSummary(bot));
  // Best level and score stay as set above. Two deaths by car and one by river cover both "times"
  // and "time".
  bot.runs = 4;
  bot.deathsByCar = 2;
  bot.deathsByRiver = 1;
  EXPECT_EQ(
      "The bot played 4 runs: best level 8, best score 34; lost the courier 2 times to a car and 1 time to "
      "the "
      "river.",
      DescribeSummary(bot));
}

TEST_F(BotTallyTest, EachEndingIsToldOnceAsItComes) {
  RunEndTeller teller;
  std::ostringstream out;
  bot.endings.push_back({2, 40, BotRunEnd::Cause::CAR, 1, false});
  teller.TellNew(bot, out);
  // Nothing has been added since the last call, so this one must write nothing, or Run 1 would
  // stand twice in the text compared below.
  teller.TellNew(bot, out);
  bot.endings.push_back({4, 90, BotRunEnd::Cause::RIVER, 2, false});
  teller.TellNew(bot, out);
  EXPECT_EQ("Run 1: level 2, 40 points, hit by a car\nRun 2: level 4, 90 points, fell into the river\n",
            out.str());
}

// The real program under a pseudo-terminal (script(1)) speaks in words; piped,
// it keeps the JSON lines that tests and the scenario runner read.
TEST(AutoplayReportTest, ATerminalGetsWordsAPipeGetsJson) {
  test::TemporaryFolder folder;
  const std::string command = std::string(VELLORIN_BINARY) +
                              " --headless --autoplay --frames 900 --mute --clock 1767225600 --data-dir " +
                              folder.path + "/data";
  // script runs the command on a pseudo-terminal: -q drops its own messages, -e passes on the
  // command's exit code, -c takes the command as one string, and the recording goes to /dev/null.
  const test::ProcessResult terminal = test::RunProgram("script", {"-qec", command, "/dev/null"});
  // Only -1 skips the test; another non-zero code fails it on the next line.
  if (terminal.exitCode == -1) GTEST_SKIP() << "script(1) is not installed: " << terminal.err;
  ASSERT_EQ(0, terminal.exitCode) << terminal.out << terminal.err;
  EXPECT_THAT(terminal.out, HasSubstr("The bot played 1 run: best level "));
  EXPECT_THAT(terminal.out, Not(HasSubstr("{"))) << "no JSON for a person to read";

  const test::ProcessResult piped = test::RunGame(
      {"--headless", "--autoplay", "--frames", "900", "--mute", "--data-dir", folder.path + "/data"});
  ASSERT_EQ(0, piped.exitCode) << piped.err;
  // Matched as raw text, so the order of the first two fields and the lack of spaces count as
  // well.
  EXPECT_THAT(piped.out, HasSubstr("{\"summary\":true,\"runs\":1,"));
  EXPECT_THAT(piped.out, Not(HasSubstr("The bot played")));
}

// The bot buys a continue with the coins of its first run: the crash after it
// still belongs to that run, and the summary counts one.
TEST(AutoplayReportTest, AContinueIsToldAsPartOfItsRun) {
  test::TemporaryFolder folder;
  // The run limit is meant to end the program, and the frame count is only a ceiling. The seed and
  // the clock are fixed because the test leans on how this one game goes: the first run has to
  // earn enough for a continue.
  const std::string command =
      std::string(VELLORIN_BINARY) +
      " --headless --autoplay --runs 1 --frames 2160000 --seed 7 --mute --clock 1767225600"
      " --data-dir " +
      folder.path + "/data";
  const test::ProcessResult terminal = test::RunProgram("script", {"-qec", command, "/dev/null"});
  if (terminal.exitCode == -1) GTEST_SKIP() << "script(1) is not installed: " << terminal.err;
  ASSERT_EQ(0, terminal.exitCode) << terminal.out << terminal.err;
  EXPECT_THAT(terminal.out, HasSubstr("Run 1: level "));
  EXPECT_THAT(terminal.out, HasSubstr("Run 1, after a continue: level "));
  // A continue counted as a new run would give the second crash this number.
  EXPECT_THAT(terminal.out, Not(HasSubstr("Run 2")));
  EXPECT_THAT(terminal.out, HasSubstr("The bot played 1 run: "));
}

}  // namespace
}  // namespace vel
