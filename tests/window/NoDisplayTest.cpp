#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

// Without a display the window cannot be seen: the game says so and stops,
// instead of playing on where nobody sees it.
TEST(NoDisplayTest, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
  test::TemporaryFolder folder;
  const test::ProcessResult run = test::RunGame(
      {"--frames", "300", "--mute", "--data-dir", folder.path},
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"XDG_RUNTIME_DIR", ""}});
  EXPECT_EQ(1, run.exitCode) << run.err;
  EXPECT_THAT(run.err, HasSubstr("no window can be shown"));
  EXPECT_THAT(run.err, HasSubstr("--headless"));
  EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << "only the game's own line: " << run.err;
  EXPECT_EQ("", run.out);
}

}  // namespace
}  // namespace vel
