#include <gtest/gtest.h>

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
// measured and paced frame times; its run, replayed headless, passes every
// state check and ends on the score and level the window's run ended on.
TEST(ReplayWindowTest, ARunOnRealFrameTimesReplaysHeadlessToTheSameEnd) {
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
  ASSERT_EQ(1, summary.at("runs").get<int>()) << live.out;

  const std::string file = folder.File("replays/run-000001.vreplay");
  const replay_file::Decoded decoded = replay_file::Read(file, VELLORIN_VERSION);
  ASSERT_TRUE(decoded.replay) << decoded.error;
  std::set<double> frameTimes;
  for (const ReplayFrames& frames : decoded.replay->frames) frameTimes.insert(frames.seconds);
  EXPECT_GT(frameTimes.size(), 20u) << "the window's frames took their own real times";

  const test::ProcessResult replayed = test::RunGame({"--headless", "--replay", file});
  ASSERT_EQ(0, replayed.exitCode) << replayed.err;
  const auto end = LastLine(replayed.out);
  EXPECT_EQ(summary.at("bestScore").get<long>(), end.at("score").get<long>());
  EXPECT_EQ(summary.at("bestLevel").get<int>(), end.at("level").get<int>());
  EXPECT_EQ(decoded.replay->score, end.at("score").get<long>());
}

}  // namespace
}  // namespace vel
