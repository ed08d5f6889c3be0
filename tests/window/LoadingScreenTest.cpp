#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"
#include "../support/Picture.h"

namespace vel {
namespace {

// The loading screen as the real binary draws it in a 540 x 960 window, where
// the 1080 x 1920 canvas shows at half scale. Screenshot runs step fixed 1/60 s
// frames, so a frame number always shows the same moment. The frames were
// found by dumping screenshots frame by frame: the bar fills a step per frame
// (30 % at frame 6, 60 % at 7, 90 % at 8, full at 9), then the overlay blends
// in over half a second and covers the screen at frames 38 to 45.
constexpr int FRAME_BAR_PART_FILLED = 7;
constexpr int FRAME_OVERLAY_FULL = 40;
constexpr int TOLERANCE = 3;

using test::Rgb;
using Screenshot = test::Picture;
constexpr Rgb BAR{255, 196, 61};
constexpr Rgb TRACK{66, 77, 100};  // white at 18 % over the background
constexpr Rgb BACKGROUND{24, 38, 66};
constexpr Rgb OVERLAY{42, 160, 191};

// Screen regions in pixels from the top-left, inclusive.
struct Region {
  const char* name;
  int left, top, right, bottom;
};
// The track spans x 170-369, y 488-512; the bar starts at x 174 and is 17 px high.
constexpr Region FILLED_BAR{"filled part of the bar", 178, 495, 225, 505};
constexpr Region EMPTY_TRACK{"empty end of the track", 352, 493, 364, 507};
constexpr Region ABOVE_TITLE{"background above the title", 40, 60, 500, 250};
constexpr Region TITLE{"the title", 90, 320, 450, 380};

::testing::AssertionResult RegionIs(const Screenshot& shot, const Region& region, Rgb expected) {
  // A grid of probes across the region, corners included.
  for (int i = 0; i <= 4; ++i) {
    for (int j = 0; j <= 4; ++j) {
      const int x = region.left + (region.right - region.left) * i / 4;
      const int y = region.top + (region.bottom - region.top) * j / 4;
      const Rgb c = shot.At(x, y);
      if (!c.Near(expected, TOLERANCE)) {
        return ::testing::AssertionFailure()
               << region.name << " at (" << x << ", " << y << ") is " << c.r << "," << c.g << "," << c.b
               << ", expected " << expected.r << "," << expected.g << "," << expected.b;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

int CountWhite(const Screenshot& shot, const Region& region) {
  int count = 0;
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      const Rgb c = shot.At(x, y);
      if (c.r > 240 && c.g > 240 && c.b > 240) ++count;
    }
  }
  return count;
}

class LoadingScreenTest : public ::testing::Test {
 protected:
  // Runs the game in an offscreen window and loads what frame `frames` showed;
  // skips the test when this machine can open no offscreen GL window.
  Screenshot Capture(int frames) {
    const std::string path = folder.path + "/frame" + std::to_string(frames) + ".png";
    const test::ProcessResult run =
        test::RunGame({"--screenshot", path, "--frames", std::to_string(frames), "--size", "540x960",
                       "--data-dir", folder.path + "/data", "--mute"},
                      {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
    const bool noWindow = run.err.find("cannot start SDL video") != std::string::npos ||
                          run.err.find("cannot open a window") != std::string::npos ||
                          run.err.find("cannot create an OpenGL") != std::string::npos;
    if (run.exitCode != 0 && noWindow) {
      skipReason = "no offscreen OpenGL window here: " + run.err;
      return {};
    }
    EXPECT_EQ(0, run.exitCode) << run.err;
    Screenshot shot = Screenshot::Load(path);
    EXPECT_TRUE(shot) << "no readable screenshot at " << path;
    EXPECT_EQ(540, shot.width);
    EXPECT_EQ(960, shot.height);
    return shot;
  }

  test::TemporaryFolder folder;
  std::string skipReason;
};

TEST_F(LoadingScreenTest, BarFillsItsTrackFromTheLeft) {
  const Screenshot shot = Capture(FRAME_BAR_PART_FILLED);
  if (!skipReason.empty()) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(shot && shot.width == 540 && shot.height == 960);
  const char* hint = "(if the loading steps changed, find the frames again by dumping screenshots)";
  EXPECT_TRUE(RegionIs(shot, FILLED_BAR, BAR)) << hint;
  EXPECT_TRUE(RegionIs(shot, EMPTY_TRACK, TRACK)) << hint;
  EXPECT_TRUE(RegionIs(shot, ABOVE_TITLE, BACKGROUND));
  EXPECT_GT(CountWhite(shot, TITLE), 2000) << "the title is written in white";
}

TEST_F(LoadingScreenTest, OverlayCoversEverythingWhenLoadingEnds) {
  const Screenshot shot = Capture(FRAME_OVERLAY_FULL);
  if (!skipReason.empty()) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(shot && shot.width == 540 && shot.height == 960);
  const Region wholeScreen{"the screen", 0, 0, 539, 959};
  for (const Region& region : {FILLED_BAR, EMPTY_TRACK, ABOVE_TITLE, TITLE, wholeScreen}) {
    EXPECT_TRUE(RegionIs(shot, region, OVERLAY))
        << "(if the loading steps changed, find the frames again by dumping screenshots)";
  }
}

// The same program in a real X window on a virtual display.
TEST_F(LoadingScreenTest, XvfbWindowShowsTheOverlay) {
  const std::string path = folder.path + "/xvfb.png";
  const test::ProcessResult run =
      test::RunProgram("xvfb-run",
                       {"-a", "-s", "-screen 0 1024x1024x24", "env", "-u", "SDL_VIDEODRIVER", VELLORIN_BINARY,
                        "--screenshot", path, "--frames", std::to_string(FRAME_OVERLAY_FULL), "--size",
                        "540x960", "--mute", "--data-dir", folder.path + "/data"},
                       {{"ALSOFT_DRIVERS", "null"}});
  if (run.exitCode == -1) GTEST_SKIP() << "xvfb-run is not installed: " << run.err;
  ASSERT_EQ(0, run.exitCode) << run.out << run.err;
  ASSERT_TRUE(std::filesystem::exists(path));
  const Screenshot shot = Screenshot::Load(path);
  ASSERT_TRUE(shot && shot.width == 540 && shot.height == 960);
  EXPECT_TRUE(RegionIs(shot, {"the screen", 0, 0, 539, 959}, OVERLAY));
}

}  // namespace
}  // namespace vel
