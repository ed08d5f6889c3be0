/*
 * Checks the program's options at two levels: the parser and the default paths are called
 * directly, and the real program is run as a child process to see its exit code and what it
 * prints. The tests of default paths change the environment of the test process itself and put the
 * old values back, since other tests in the process read the same variables. The tests that play
 * the game keep its data in a temporary folder, away from the player's own save.
 */
#include "app/program/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(CommandLineTest, OptionsAreReadIntoTheirFields) {
  const Result<Options> parsed =
      ParseCommandLine({"--headless", "--frames", "12", "--seed", "99", "--data-dir", "/tmp/somewhere",
                        "--size", "800x600", "--fullscreen"});
  ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
  const Options& o = parsed.Value();
  EXPECT_TRUE(o.headless);
  // An option that was not read gives -1 here, so the check fails with a plain message instead of
  // reading an empty optional.
  EXPECT_EQ(12, o.frames.value_or(-1));
  EXPECT_EQ(99u, o.seed);
  // The default seed is 1, as checked below, so the number alone cannot tell a seed that was asked
  // for from one that was not.
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ("/tmp/somewhere", o.dataDir);
  EXPECT_EQ(800, o.width);
  EXPECT_EQ(600, o.height);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_FALSE(o.clockStart) << "the machine's clock unless told";

  const Result<Options> clock = ParseCommandLine({"--clock", "1767225600"});
  ASSERT_TRUE(clock.Ok()) << clock.Reason();
  EXPECT_EQ(1767225600, clock.Value().clockStart.value_or(-1));

  const Result<Options> defaults = ParseCommandLine({});
  ASSERT_TRUE(defaults.Ok()) << defaults.Reason();
  EXPECT_FALSE(defaults.Value().headless);
  EXPECT_FALSE(defaults.Value().frames);
  EXPECT_EQ(1u, defaults.Value().seed);
  EXPECT_EQ(0, defaults.Value().width) << "the window fits the screen unless told";
  EXPECT_EQ(0, defaults.Value().height);
  // The folder depends on the environment the test runs in, so it is only required to be there;
  // the exact paths have a test of their own.
  EXPECT_FALSE(defaults.Value().dataDir.empty());

  const Result<Options> script = ParseCommandLine({"--script", "play.txt"});
  ASSERT_TRUE(script.Ok()) << script.Reason();
  EXPECT_FALSE(script.Value().headless) << "a script runs in the window unless told --headless";
  EXPECT_EQ("play.txt", script.Value().script);
}

TEST(CommandLineTest, QualityIsAutoOrALevelHeldForTheRun) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> level;
  };
  // An empty level means automatic, whether from "auto" or from no flag at all. A later --quality
  // replaces an earlier one: 0 followed by auto ends empty, not at 0.
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--quality", "auto"}, std::nullopt},
      {{"--quality", "0"}, 0},
      {{"--quality", "2"}, 2},
      {{"--quality", "0", "--quality", "auto"}, std::nullopt},
      {{"--bench", "--quality", "1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Result<Options> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
    EXPECT_EQ(c.level, parsed.Value().qualityLevel);
  }
}

TEST(CommandLineTest, DataFolderDefaultsToTheXdgDataHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the text getenv points to may change or go away when setenv is called.
  const std::string xdg = savedXdg ? savedXdg : "";
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ("/data/home/vellorin", DefaultDataDir());
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  // Only the end of the path is compared, as the part before it depends on the home folder of
  // whoever runs the test.
  EXPECT_THAT(DefaultDataDir(), HasSubstr("/.local/share/vellorin")) << "a relative XDG_DATA_HOME is ignored";
  // A variable that was not set before is removed again rather than left as empty text. The checks
  // above are EXPECTs, which carry on after a failure, so this is reached even then.
  if (savedXdg) {
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

// Sets a variable for one test and puts the old value back.
class ScopedVariable {
 public:
  // The old value is copied into a string before setenv can overwrite it. An empty optional
  // records that the variable was not set at all.
  ScopedVariable(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) saved = old;
    ::setenv(name, value, 1);
  }
  // Objects for the same variable must end in the reverse order of their making, as nested scopes
  // do, for the first value to come back.
  ~ScopedVariable() {
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A copy would put the old value back a second time, and the first time too early.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name has to outlive the object; the tests pass string
  // literals.
  const char* name;
  std::optional<std::string> saved;
};

TEST(CommandLineTest, TheWindowIsRememberedUnderTheXdgConfigHome) {
  // A fixed HOME lets the fallback path below be compared in full.
  const ScopedVariable home("HOME", "/home/player");
  {
    // This block ends before the relative path is set, so the first value is already undone when
    // the second object saves what it finds.
    const ScopedVariable config("XDG_CONFIG_HOME", "/config/home");
    EXPECT_EQ("/config/home/vellorin/window.conf", DefaultWindowMemoryFile());
  }
  const ScopedVariable relative("XDG_CONFIG_HOME", "relative/path");
  EXPECT_EQ("/home/player/.config/vellorin/window.conf", DefaultWindowMemoryFile())
      << "a relative XDG_CONFIG_HOME is ignored";
}

// Only a player's own window comes back where it was: a run that sets its
// window or steps its frames neither reads nor writes the remembered one.
TEST(CommandLineTest, OnlyAPlayersOwnWindowIsRemembered) {
  // With a known config folder the remembered file has one exact path, whatever the machine's own
  // settings.
  const ScopedVariable config("XDG_CONFIG_HOME", "/config/home");
  const struct {
    std::vector<std::string> args;
    bool remembered;
  } cases[] = {
      {{}, true},
      {{"--autoplay", "--mute"}, true},
      {{"--size", "540x960"}, false},
      {{"--fullscreen"}, false},
      {{"--script", "play.txt"}, false},
      {{"--screenshot", "shot.png", "--frames", "3"}, false},
      {{"--bench"}, false},
      {{"--headless"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Result<Options> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
    // An empty path is how the options say that the window is neither read nor written.
    EXPECT_EQ(c.remembered ? "/config/home/vellorin/window.conf" : "", parsed.Value().windowMemoryFile);
  }
}

// The colour-safe street and reduced motion are held for one run; only a
// player's own window asks the desktop whether it animates, so scripted,
// pictured, measured and exported runs look the same on every desktop.
TEST(CommandLineTest, AccessibilityFlagsHoldForTheRunAndOnlyAPlayersWindowAsksTheDesktop) {
  const Result<Options> flags = ParseCommandLine({"--colour-safe", "--reduced-motion"});
  ASSERT_TRUE(flags.Ok()) << flags.Reason();
  EXPECT_TRUE(flags.Value().colourSafe);
  EXPECT_TRUE(flags.Value().reducedMotion);
  const Result<Options> none = ParseCommandLine({});
  EXPECT_FALSE(none.Value().colourSafe);
  EXPECT_FALSE(none.Value().reducedMotion);

  // This rule differs from the one for the remembered window: a run given --size still asks the
  // desktop about motion, although its window is not remembered.
  const struct {
    std::vector<std::string> args;
    bool asks;
  } cases[] = {
      {{}, true},
      {{"--autoplay", "--size", "540x960"}, true},
      {{"--headless"}, false},
      {{"--script", "play.txt"}, false},
      {{"--screenshot", "shot.png", "--frames", "3"}, false},
      {{"--bench"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Result<Options> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.Ok()) << parsed.Reason();
    EXPECT_EQ(c.asks, parsed.Value().askDesktopForMotion);
  }
}

TEST(CommandLineTest, EveryBadFlagIsNamedWithTheUsageAndExitCodeTwo) {
  test::TemporaryFolder data;
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The numbers include the values just outside the limits: 269x480 and 270x479 each miss the
  // least size by one, and levels 0 and 1001 lie on either side of 1 to 1000. The number of twenty
  // nines is too large for 64 bits and must be refused, not wrapped or cut. Options that are valid
  // alone but not together are here too, such as --bench with --autoplay.
  const Case cases[] = {
      {{"--bogus"}, "unknown option: --bogus"},
      {{"extra"}, "unknown option: extra"},
      {{"--frames"}, "--frames needs a whole number >= 0"},
      {{"--frames", "ten"}, "--frames needs a whole number >= 0"},
      {{"--frames", "-3"}, "--frames needs a whole number >= 0"},
      {{"--frames", "12x"}, "--frames needs a whole number >= 0"},
      {{"--frames", "99999999999999999999"}, "--frames needs a whole number >= 0"},
      {{"--seed", "abc"}, "--seed needs a whole number >= 0"},
      {{"--seed", "-1"}, "--seed needs a whole number >= 0"},
      {{"--seed"}, "--seed needs a whole number >= 0"},
      {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "540x"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "x960"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "10x10"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "269x480"}, "at least 270x480"},
      {{"--size", "270x479"}, "at least 270x480"},
      {{"--size", "99999x960"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "540x-960"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "540x960x3"}, "--size needs WIDTHxHEIGHT"},
      {{"--size"}, "--size needs WIDTHxHEIGHT"},
      {{"--clock"}, "--clock needs whole Unix seconds"},
      {{"--clock", "2026-01-01"}, "--clock needs whole Unix seconds"},
      {{"--clock", "1767225600.5"}, "--clock needs whole Unix seconds"},
      {{"--clock", "99999999999999999999"}, "--clock needs whole Unix seconds"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--script"}, "--script needs a file name"},
      {{"--screenshot"}, "--screenshot needs a file name"},
      {{"--headless", "--screenshot", "shot.png", "--frames", "3"}, "--screenshot needs the window"},
      {{"--screenshot", "shot.png"}, "--screenshot needs --frames N"},
      {{"--bench", "--level", "0"}, "--level needs a whole number from 1 to 1000"},
      {{"--bench", "--level", "1001"}, "--level needs a whole number from 1 to 1000"},
      {{"--bench", "--level"}, "--level needs a whole number from 1 to 1000"},
      {{"--level", "5"}, "--level needs --bench or --autoplay"},
      {{"--runs", "1"}, "--runs needs --autoplay"},
      {{"--autoplay", "--runs", "0"}, "--runs needs a whole number >= 1"},
      {{"--autoplay", "--runs"}, "--runs needs a whole number >= 1"},
      {{"--bench", "--autoplay"}, "--bench plays by itself"},
      {{"--bench", "--script", "play.txt"}, "--bench plays by itself"},
      {{"--quality"}, "--quality needs auto or a level from 0 to 2"},
      {{"--quality", "3"}, "--quality needs auto or a level from 0 to 2"},
      {{"--quality", "-1"}, "--quality needs auto or a level from 0 to 2"},
      {{"--quality", "high"}, "--quality needs auto or a level from 0 to 2"},
      {{"--quality", "1.5"}, "--quality needs auto or a level from 0 to 2"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The temporary folder goes in front, so that a bad flag accepted by mistake would start the
    // game on throwaway data. The cases about --data-dir itself run as written. Reading the first
    // argument needs each case to have at least one.
    if (c.args[0] != "--data-dir") args.insert(args.begin(), {"--data-dir", data.path});
    const test::ProcessResult result = test::RunGame(args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(2, result.exitCode);
    // Only a part of the message is compared, so the wording around it may change.
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_THAT(result.err, HasSubstr("Usage: vellorin"));
    // Errors and usage belong on the error stream; a script that reads the normal output must find
    // nothing there.
    EXPECT_EQ("", result.out);
  }
}

TEST(CommandLineTest, HelpAndVersionExitAtOnce) {
  const test::ProcessResult help = test::RunGame({"--help"});
  EXPECT_EQ(0, help.exitCode);
  EXPECT_THAT(help.out, StartsWith("Usage: vellorin"));
  // A sample of the flags, not the full list: each has to appear somewhere in the help.
  for (const char* flag : {"--headless", "--script", "--frames", "--seed", "--data-dir", "--size",
                           "--quality", "--replay", "--export"}) {
    EXPECT_THAT(help.out, HasSubstr(flag));
  }
  for (const char* key : {"Space, left click", "Esc, Backspace", "Enter", "F11, Alt+Enter"}) {
    // The line break and two spaces in front, and the two spaces behind, make sure the key heads a
    // row of the table and is not just mentioned in a sentence.
    EXPECT_THAT(help.out, HasSubstr("\n  " + std::string(key) + "  ")) << "the keys are listed";
  }
  EXPECT_EQ("", help.err);

  const test::ProcessResult version = test::RunGame({"--version"});
  EXPECT_EQ(0, version.exitCode);
  // MatchesRegex has to match the whole output, so nothing may stand before the name or after the
  // line break.
  EXPECT_THAT(version.out, testing::MatchesRegex("vellorin [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(CommandLineTest, HeadlessRunEndsOnTheMainScene) {
  test::TemporaryFolder data;
  const test::ProcessResult result =
      test::RunGame({"--headless", "--frames", "600", "--data-dir", data.path});
  ASSERT_EQ(0, result.exitCode) << result.err;
  // The whole output is parsed as one JSON value. Extra text before or after it would make parse
  // throw, so this also checks that the run prints nothing else.
  const nlohmann::json state = nlohmann::json::parse(result.out);
  // The frame number equals the number asked for: the run neither stops early nor goes one step
  // too far.
  EXPECT_EQ(600, state["frame"]);
  EXPECT_EQ("Main", state["scene"]);
  EXPECT_EQ(true, state["globalManagersInitialized"]);
  EXPECT_EQ(true, state["localManagersInitialized"]);
}

// The bench line is read by scripts and the performance notes: every field is there and
// the run starts at the level asked for.
TEST(CommandLineTest, BenchPrintsOneLineOfFiguresFromTheLevelAsked) {
  test::TemporaryFolder data;
  const test::ProcessResult result =
      test::RunGame({"--bench", "--headless", "--level", "12", "--frames", "1200", "--data-dir", data.path});
  ASSERT_EQ(0, result.exitCode) << result.err;
  // Parsing the output as a single value fails if the bench prints a second line of text or
  // figures.
  const nlohmann::json line = nlohmann::json::parse(result.out);
  EXPECT_EQ(true, line["bench"]);
  EXPECT_EQ("headless", line["device"]);
  EXPECT_EQ(12, line["level"]);
  EXPECT_EQ(1200, line["frames"]);
  for (const char* spread : {"updateUs", "frameMs"}) {
    for (const char* figure : {"median", "p95", "p99", "max"}) {
      SCOPED_TRACE(std::string(spread) + "." + figure);
      // An ASSERT, because the next line converts the value to a number and would throw on a
      // missing one.
      ASSERT_TRUE(line[spread][figure].is_number());
      EXPECT_GT(line[spread][figure].get<double>(), 0.0);
    }
    // The median may equal the maximum, when at least half of the samples share the highest value.
    EXPECT_LE(line[spread]["median"].get<double>(), line[spread]["max"].get<double>());
  }
  // Zero is a good result here, so the bound includes it, unlike the times above, which must be
  // greater than zero.
  EXPECT_GE(line["allocsPerFrame"].get<double>(), 0.0);
  for (const char* memory : {"rssMiBAt1000", "rssMiBAtEnd", "peakRssMiB"})
    EXPECT_GT(line[memory].get<double>(), 1.0) << memory;
  // The peak covers the whole run, its end included, so it cannot be the smaller of the two.
  EXPECT_GE(line["peakRssMiB"].get<double>(), line["rssMiBAtEnd"].get<double>());
}

// The bot can play the long streets too, for checks of the late levels.
TEST(CommandLineTest, TheBotStartsItsRunsAtTheLevelAsked) {
  test::TemporaryFolder data;
  const test::ProcessResult result = test::RunGame(
      {"--headless", "--autoplay", "--level", "30", "--frames", "900", "--data-dir", data.path});
  ASSERT_EQ(0, result.exitCode) << result.err;
  // The summary is the last thing printed, so it is cut out from the last opening brace. This
  // holds as long as the summary has no object nested inside it.
  const std::string summary = result.out.substr(result.out.rfind('{'));
  // At least 30 rather than exactly 30, since the bot may get further within its 900 frames.
  EXPECT_GE(nlohmann::json::parse(summary)["bestLevel"].get<int>(), 30) << result.out;
}

// Piped, the bot's game prints a line each time the state moves and the
// summary; told --runs 1 it stops at its first game-end menu, and no line
// comes twice.
TEST(CommandLineTest, TheBotStopsAfterTheRunsAskedAndPrintsEachLineOnce) {
  test::TemporaryFolder data;
  // The million frames are only a ceiling, there to end the program should the run limit not do
  // it.
  const test::ProcessResult result = test::RunGame(
      {"--headless", "--autoplay", "--runs", "1", "--frames", "1000000", "--data-dir", data.path});
  ASSERT_EQ(0, result.exitCode) << result.err;
  std::vector<std::string> lines;
  std::istringstream out(result.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  // The checks below read the last line and the one before it, so two lines must exist before they
  // are indexed.
  ASSERT_GE(lines.size(), 2u);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i - 1], lines[i]) << "line " << i;
  // The line before the summary is the last change of state, and the bot is meant to stop on the
  // menu that ends its first run.
  EXPECT_EQ("GAMEEND_MENU", nlohmann::json::parse(lines[lines.size() - 2])["gameState"]);
  const nlohmann::json summary = nlohmann::json::parse(lines.back());
  EXPECT_EQ(true, summary["summary"]) << "the last line is the summary";
  EXPECT_EQ(1, summary["runs"]);
}

// The bench's bot collects coins and plays games: without --data-dir it must
// not touch the player's own save.
TEST(CommandLineTest, BenchWithoutADataFolderLeavesThePlayersSaveAlone) {
  test::TemporaryFolder home;
  // The default data folder is moved into an empty temporary one. By the rule tested above, a save
  // in the default place would then appear under its vellorin folder.
  const test::ProcessResult result =
      test::RunGame({"--bench", "--headless", "--frames", "600"}, {{"XDG_DATA_HOME", home.path}});
  ASSERT_EQ(0, result.exitCode) << result.err;
  // Not even the folder may be created, which is stricter than finding no save in it.
  EXPECT_FALSE(std::filesystem::exists(home.path + "/vellorin"));
}

}  // namespace
}  // namespace vel
