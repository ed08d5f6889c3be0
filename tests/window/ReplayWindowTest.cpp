#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
    const Result<Replay> decoded = replay_file::Read(file, VELLORIN_VERSION);
    ASSERT_TRUE(decoded.Ok()) << file << ": " << decoded.Reason();
    std::set<double> frameTimes;
    for (const ReplayFrames& frames : decoded.Value().frames) frameTimes.insert(frames.seconds);
    EXPECT_GT(frameTimes.size(), 20u) << "the window's frames took their own real times";

    const test::ProcessResult replayed = test::RunGame({"--headless", "--replay", file});
    ASSERT_EQ(0, replayed.exitCode) << file << ": " << replayed.err;
    const auto end = LastLine(replayed.out);
    EXPECT_EQ(decoded.Value().score, end.at("score").get<long>()) << file;
    if (decoded.Value().finished) {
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

// Watched in a window on a desktop, a long run ends on Escape: the viewer
// exits 0 with its last dump long before the run's last frame.
TEST(ReplayWindowTest, EscapeSkipsTheRestOfTheRun) {
  test::TemporaryFolder folder;
  ASSERT_EQ(0, test::RunGame({"--headless", "--autoplay", "--seed", "3", "--frames", "6000", "--runs", "1",
                              "--data-dir", folder.path, "--clock", "1767225600"})
                   .exitCode);
  const std::string file = folder.File("replays/run-000001.vreplay");
  const Result<Replay> decoded = replay_file::Read(file, VELLORIN_VERSION);
  ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
  const long lastFrame = decoded.Value().clocks.frameCount + static_cast<long>(decoded.Value().FrameCount());
  ASSERT_GT(decoded.Value().FrameCount(), 3600u) << "a run of a minute or more";
  const std::string session =
      "for tool in openbox xdotool; do command -v $tool >/dev/null || exit 77; done\n"
      "openbox >/dev/null 2>&1 &\n"
      "ALSOFT_DRIVERS=null \"$GAME\" --replay \"$REPLAY\" >\"$OUT\" 2>\"$ERR\" &\n"
      "game=$!\n"
      "tries=0\n"
      "until [ -n \"$window\" ] || [ $tries -ge 300 ]; do\n"
      "  sleep 0.2; tries=$((tries + 1))\n"
      "  window=$(xdotool search --onlyvisible --name '^Vellorin replay$' 2>/dev/null | tail -1)\n"
      "done\n"
      "sleep 2\n"
      "xdotool key --window \"$window\" Escape\n"
      "wait $game\n"
      "echo $?\n";
  const test::ProcessResult run = test::RunProgram(
      "xvfb-run", {"-a", "-s", "-screen 0 1024x1024x24", "env", "-u", "SDL_VIDEODRIVER", "sh", "-c", session},
      {{"GAME", VELLORIN_BINARY},
       {"REPLAY", file},
       {"OUT", folder.File("viewer.out")},
       {"ERR", folder.File("viewer.err")}});
  if (run.exitCode == -1 || run.exitCode == 77)
    GTEST_SKIP() << "xvfb-run, openbox or xdotool is not installed";
  ASSERT_EQ("0\n", run.out) << "the viewer's exit code; " << run.err;
  std::ifstream dumps(folder.File("viewer.out"));
  std::string line, last;
  while (std::getline(dumps, line)) last = line;
  ASSERT_FALSE(last.empty());
  EXPECT_LT(nlohmann::json::parse(last).at("frame").get<long>(), lastFrame - 1200)
      << "it stopped where Escape was pressed, not at the run's end";
}

}  // namespace
}  // namespace vel
