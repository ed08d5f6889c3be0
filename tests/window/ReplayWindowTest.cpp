#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"
#include "BuildSettings.h"
#include "app/replay/ReplayFile.h"

namespace vel {
namespace {

nlohmann::json LastLine(const std::string& out) {
  const std::size_t end = out.find_last_not_of('\n');
  const std::size_t start = out.rfind('\n', end);
  return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1));
}

// The bot plays ten seconds in a real window on Xvfb, on the window's own
// measured and paced frame times. Every run it played, replayed headless,
// passes each state check, the last one being the window's state when the run
// was kept, and ends on the score the window's run ended on; together they
// are the bot's summary.
TEST(ReplayWindowTest, RunsOnRealFrameTimesReplayHeadlessToTheSameEnd) {
  test::TemporaryFolder folder;
  const test::ProcessResult live =
      test::RunProgram("xvfb-run",
                       {"-a", "-s", "-screen 0 1024x1024x24", "env", "-u", "SDL_VIDEODRIVER", VELLORIN_BINARY,
                        "--autoplay", "--seed", "3", "--frames", "600", "--size", "540x960", "--data-dir",
                        folder.path, "--clock", "1767225600"},
                       {{"ALSOFT_DRIVERS", "null"}});
  if (live.exitCode == -1) GTEST_SKIP() << "xvfb-run is not installed: " << live.err;
  ASSERT_EQ(0, live.exitCode) << live.err;
  const auto summary = LastLine(live.out);
  const int runs = summary.at("runs").get<int>();
  ASSERT_GE(runs, 1) << live.out;

  long bestScore = 0;
  int bestLevel = 0, ended = 0;
  for (int run = 1; run <= runs; ++run) {
    const std::string file = folder.File("replays/run-00000" + std::to_string(run) + ".vreplay");
    // A last run stopped before its street was built leaves no replay.
    if (run == runs && run > 1 && !std::filesystem::exists(file)) break;
    const replay_file::Decoded decoded = replay_file::Read(file, VELLORIN_VERSION);
    ASSERT_TRUE(decoded.replay) << file << ": " << decoded.error;
    std::set<double> frameTimes;
    for (const ReplayFrames& frames : decoded.replay->frames) frameTimes.insert(frames.seconds);
    EXPECT_GT(frameTimes.size(), 20u) << "the window's frames took their own real times";

    const test::ProcessResult replayed = test::RunGame({"--headless", "--replay", file});
    ASSERT_EQ(0, replayed.exitCode) << file << ": " << replayed.err;
    const auto end = LastLine(replayed.out);
    EXPECT_EQ(decoded.replay->score, end.at("score").get<long>()) << file;
    if (decoded.replay->finished) {
      ++ended;
      EXPECT_EQ("GAMEEND_MENU", end.at("gameState").get<std::string>()) << file;
    }
    bestScore = std::max(bestScore, end.at("score").get<long>());
    bestLevel = std::max(bestLevel, end.at("level").get<int>());
  }
  EXPECT_EQ(summary.at("bestScore").get<long>(), bestScore);
  EXPECT_EQ(summary.at("bestLevel").get<int>(), bestLevel);
  // Every death ended a run but those continued.
  EXPECT_EQ(summary.at("deathsByCar").get<int>() + summary.at("deathsByRiver").get<int>(),
            ended + summary.at("continues").get<int>());
}

}  // namespace
}  // namespace vel
