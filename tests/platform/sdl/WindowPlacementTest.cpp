/*
 * Checks the integer arithmetic that places a new 9:16 window on a monitor, and the portrait area
 * that the game uses within a window of another shape. Both results are compared exactly, since a
 * rounding step that moves one pixel would break the shape or the centring.
 */
#include "platform/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

namespace vel {
namespace {

TEST(WindowPlacementTest, TheLargestPortraitWindowThatFitsIsCentredInTheUsableArea) {
  struct Case {
    const char* name;
    WindowRect usable;
    WindowRect expected;
  };
  // Each window is a whole number of 9 x 16 blocks: 43 of them give 387 x 688 on the first screen,
  // where the leftover width of 979 is halved to x 489. The usable area's own corner is added
  // after centring: under the top panel, (740 - 656) / 2 = 42 plus 28 gives y 70.
  const Case cases[] = {
      {"small laptop, no panel", {0, 0, 1366, 768}, {489, 40, 387, 688}},
      {"small laptop under a top panel", {0, 28, 1366, 740}, {498, 70, 369, 656}},
      {"full HD over a bottom panel", {0, 0, 1920, 1050}, {694, 53, 531, 944}},
      {"4K HiDPI in pixels", {0, 0, 3840, 2120}, {1384, 108, 1071, 1904}},
      {"second monitor turned upright", {1920, 0, 1080, 1920}, {1974, 96, 972, 1728}},
      {"tall and narrow: the width decides", {0, 0, 600, 2000}, {16, 496, 567, 1008}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowRect window = PlacePortraitWindow(c.usable);
    EXPECT_EQ(c.expected, window) << window.x << "," << window.y << " " << window.width << "x"
                                  << window.height;
    // Multiplying crosswise compares the shape in whole numbers, without the rounding of a
    // division.
    EXPECT_EQ(window.width * 16, window.height * 9) << "the game's 9:16 shape";
    EXPECT_GE(window.x, c.usable.x);
    EXPECT_GE(window.y - c.usable.y, 28) << "room for a title bar above the window";
    EXPECT_LE(window.x + window.width, c.usable.x + c.usable.width);
    EXPECT_LE(window.y + window.height, c.usable.y + c.usable.height);
  }
}

TEST(WindowPlacementTest, AScreenTooSmallForTheMarginsStillGetsAWindow) {
  // Four blocks make 36 x 64, centred at (100 - 36) / 2 = 32 and (80 - 64) / 2 = 8. The 28 pixels
  // for a title bar no longer fit here and give way to having a window at all.
  const WindowRect window = PlacePortraitWindow({0, 0, 100, 80});
  EXPECT_EQ((WindowRect{32, 8, 36, 64}), window);
}

TEST(WindowPlacementTest, TheGameShowsInACentredPortraitAreaOfAWideWindow) {
  struct Case {
    const char* name;
    int width, height;
    WindowRect expected;
  };
  // The width is the height * 9 / 16, rounded to the nearest pixel, so a height of 1 still gets a
  // width of 1 and not 0. Halving the leftover rounds down: 1002 - 405 = 597 puts the area at x
  // 298, with 299 pixels on its right. A window narrower than 9:16 is used whole and not cut in
  // height.
  const Case cases[] = {
      {"portrait window: all of it", 540, 960, {0, 0, 540, 960}},
      {"narrower than portrait: all of it", 300, 1000, {0, 0, 300, 1000}},
      {"one pixel wider than portrait", 541, 960, {0, 0, 540, 960}},
      {"landscape laptop", 1280, 720, {437, 0, 405, 720}},
      {"square", 800, 800, {175, 0, 450, 800}},
      {"odd leftover: the extra pixel goes right", 1002, 720, {298, 0, 405, 720}},
      {"a strip one pixel high", 1000, 1, {499, 0, 1, 1}},
      {"minimised: nothing to place", 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowRect area = PortraitArea(c.width, c.height);
    EXPECT_EQ(c.expected, area) << area.x << "," << area.y << " " << area.width << "x" << area.height;
    EXPECT_LE(area.x + area.width, c.width) << "inside the window";
  }
}

}  // namespace
}  // namespace vel
