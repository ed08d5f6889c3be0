/*
 * Runs the bot in twenty separate game processes, one per seed, and judges them by the last two
 * lines they print, a state dump and a summary. Each process gets its own data folder and the same
 * fixed clock, so that the seed is what sets the runs apart.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel {
namespace {

struct BotRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

BotRun PlaySeed(int seed, long frames) {
  test::TemporaryFolder dir;
  const test::ProcessResult result =
      test::RunGame({"--headless", "--autoplay", "--seed", std::to_string(seed), "--frames",
                     std::to_string(frames), "--data-dir", dir.path, "--clock", "1767225600"},
                    {{"ALSOFT_DRIVERS", "null"}});
  BotRun run;
  run.exitCode = result.exitCode;
  const std::string& text = result.out;
  // Cuts at each newline without leaving an empty entry at the end, so two lines that both end in
  // a newline give two entries. A last line without a newline is kept too.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    run.lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return run;
}

// Ten minutes of play per seed, the seeds side by side.
TEST(AutoplaySeedsTest, ReachesLevelThreeOnMostSeeds) {
  constexpr long FRAMES = 36000;
  // A future from std::async waits in its destructor, so after a failed assertion the other runs
  // still finish before the test returns.
  std::vector<std::future<BotRun>> runs;
  for (int seed = 1; seed <= 20; ++seed)
    runs.push_back(std::async(std::launch::async, PlaySeed, seed, FRAMES));
  int reached = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    const BotRun run = runs[seed - 1].get();
    ASSERT_EQ(0, run.exitCode) << "seed " << seed;
    ASSERT_GE(run.lines.size(), 2u) << "seed " << seed << ": a dump and a summary";
    const auto dump = nlohmann::json::parse(run.lines[run.lines.size() - 2]);
    EXPECT_EQ(FRAMES, dump.at("frame").get<long>()) << "seed " << seed;
    const auto summary = nlohmann::json::parse(run.lines.back());
    ASSERT_TRUE(summary.at("summary").get<bool>());
    EXPECT_GE(summary.at("runs").get<int>(), 1) << "seed " << seed;
    // The last run is still open when the frames run out, and each continue stands for one more
    // death: 3 runs with 1 continue mean 3 deaths.
    EXPECT_EQ(summary.at("runs").get<int>() - 1 + summary.at("continues").get<int>(),
              summary.at("deathsByCar").get<int>() + summary.at("deathsByRiver").get<int>())
        << "seed " << seed << ": every run but the last ended in a death, and so did every continued one";
    if (summary.at("bestLevel").get<int>() >= 3) ++reached;
  }
  EXPECT_GE(reached, 15) << "seeds reaching level 3";
}

}  // namespace
}  // namespace vel
