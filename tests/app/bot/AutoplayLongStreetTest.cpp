#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel {
namespace {

// Where the bot stood after 100 s on long streets when every lane moved every
// car each frame. Lanes away from the courier now move lazily and catch up
// when looked at; any drift in a car's position, or in when a car leaves and
// its random replacement is drawn, changes what the bot sees and does.
struct LongStreet {
  int level, seed;
  int cars, coins, score;
  double courierZ;
};

constexpr LongStreet STREETS[] = {
    {50, 1, 307, 14, 9, -26.833},
    {100, 1, 1359, 14, 3, -89.268},
    {200, 2, 5279, 6, 16, -75.937},
};

nlohmann::json LastDump(const LongStreet& street) {
  test::TemporaryFolder dir;
  const test::ProcessResult result = test::RunGame(
      {"--headless", "--autoplay", "--level", std::to_string(street.level), "--seed",
       std::to_string(street.seed), "--frames", "6000", "--data-dir", dir.path, "--clock", "1767225600"},
      {{"ALSOFT_DRIVERS", "null"}});
  EXPECT_EQ(0, result.exitCode) << result.err;
  // The dump is the line before the summary.
  const std::size_t summary = result.out.rfind("\n{", result.out.size() - 2);
  const std::size_t dump = result.out.rfind("\n{", summary - 1);
  if (summary == std::string::npos) return {};
  return nlohmann::json::parse(result.out.substr(dump == std::string::npos ? 0 : dump + 1, summary - dump));
}

TEST(AutoplayLongStreetTest, PlaysAsWhenEveryCarMovedEveryFrame) {
  std::vector<std::future<nlohmann::json>> runs;
  for (const LongStreet& street : STREETS) runs.push_back(std::async(std::launch::async, LastDump, street));
  for (std::size_t i = 0; i < std::size(STREETS); ++i) {
    const LongStreet& street = STREETS[i];
    SCOPED_TRACE("level " + std::to_string(street.level) + ", seed " + std::to_string(street.seed));
    const nlohmann::json dump = runs[i].get();
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(6000, dump.at("frame").get<long>());
    EXPECT_EQ(street.level, dump.at("level").get<int>());
    EXPECT_EQ(street.cars, dump.at("cars").get<int>());
    EXPECT_EQ(street.coins, dump.at("coins").get<int>());
    EXPECT_EQ(street.score, dump.at("score").get<int>());
    EXPECT_DOUBLE_EQ(street.courierZ, dump.at("player").at("z").get<double>());
  }
}

}  // namespace
}  // namespace vel
