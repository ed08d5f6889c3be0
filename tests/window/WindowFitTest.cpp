#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <string>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"

namespace vel {
namespace {

// The real program on a virtual small laptop screen, without --size: the
// window, and so the screenshot of what it draws, must fit that screen.
TEST(WindowFitTest, TheWindowFitsASmallScreen) {
  test::TemporaryFolder folder;
  const std::string path = folder.path + "/small-screen.png";
  const test::ProcessResult run =
      test::RunProgram("xvfb-run",
                       {"-a", "-s", "-screen 0 1366x768x24", "env", "-u", "SDL_VIDEODRIVER", VELLORIN_BINARY,
                        "--screenshot", path, "--frames", "3", "--mute", "--data-dir", folder.path + "/data"},
                       {{"ALSOFT_DRIVERS", "null"}});
  if (run.exitCode == -1) GTEST_SKIP() << "xvfb-run is not installed: " << run.err;
  ASSERT_EQ(0, run.exitCode) << run.out << run.err;
  int width = 0, height = 0, channels = 0;
  ASSERT_EQ(1, stbi_info(path.c_str(), &width, &height, &channels)) << "no readable screenshot at " << path;
  EXPECT_LT(height, 768) << "room is left for the title bar";
  EXPECT_EQ(width * 16, height * 9) << width << "x" << height << " is not the game's 9:16 shape";
  EXPECT_GT(height, 600) << "the window uses the screen it has";
}

}  // namespace
}  // namespace vel
