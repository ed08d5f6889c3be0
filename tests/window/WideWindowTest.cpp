#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"
#include "../support/Picture.h"

namespace vel {
namespace {

// The real program in a 1280 x 720 offscreen window: the game shows in the
// 405 x 720 portrait area from x 437, the sides are filled, and the main
// menu's Play button sits in the middle of the area.
constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr int AREA_LEFT = 437, AREA_RIGHT = 841;  // inclusive
constexpr int TOLERANCE = 3;

using test::Rgb;
constexpr Rgb SIDE_FILL{13, 15, 20};

class WideWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string shot = folder.path + "/menu.png";
    const std::string script = folder.path + "/script.txt";
    // The first start asks for consent over the menu; confirmed, the menu shows whole.
    std::ofstream(script)
        << "wait-state MAIN_MENU 20\nframes 5\npress AdConsentOkClicked\nseconds 1.2\nscreenshot " << shot
        << "\n";
    const test::ProcessResult run =
        test::RunGame({"--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT), "--seed", "1",
                       "--mute", "--data-dir", folder.path + "/data", "--script", script},
                      {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
    if (run.exitCode != 0 && (run.err.find("cannot open a window") != std::string::npos ||
                              run.err.find("cannot create an OpenGL") != std::string::npos ||
                              run.err.find("cannot start SDL video") != std::string::npos)) {
      GTEST_SKIP() << "no offscreen OpenGL window here: " << run.err;
    }
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    picture = test::Picture::Load(shot);
    ASSERT_TRUE(picture) << "no readable screenshot at " << shot;
  }

  Rgb At(int x, int y) const { return picture.At(x, y); }
  // Rows of one column, every eighth pixel and the last.
  bool ColumnIsSideFill(int x) const {
    for (int y = 0; y < picture.height; y += 8) {
      if (!At(x, y).Near(SIDE_FILL, TOLERANCE)) return false;
    }
    return At(x, picture.height - 1).Near(SIDE_FILL, TOLERANCE);
  }

  test::TemporaryFolder folder;
  test::Picture picture;
};

TEST_F(WideWindowTest, TheGameShowsInACentredPortraitAreaWithTheSidesFilled) {
  ASSERT_EQ(WIDTH, picture.width);
  ASSERT_EQ(HEIGHT, picture.height);
  for (const int x : {0, AREA_LEFT / 2, AREA_LEFT - 1, AREA_RIGHT + 1, WIDTH - 1}) {
    EXPECT_TRUE(ColumnIsSideFill(x)) << "column " << x << " lies beside the game";
  }
  for (const int x : {AREA_LEFT, (AREA_LEFT + AREA_RIGHT) / 2, AREA_RIGHT}) {
    EXPECT_FALSE(ColumnIsSideFill(x)) << "column " << x << " shows the game";
  }
}

TEST_F(WideWindowTest, ThePlayButtonIsInTheMiddleOfTheAreaNotStretched) {
  // The orange of Play, across the area's middle at 62 % of its height (the
  // button is 248 of the area's 405 pixels wide, as in a portrait window).
  const int y = HEIGHT * 62 / 100;
  int left = -1, right = -1;
  for (int x = AREA_LEFT; x <= AREA_RIGHT; ++x) {
    const Rgb c = At(x, y);
    if (c.r > 230 && c.g > 140 && c.g < 180 && c.b < 80) {
      if (left < 0) left = x;
      right = x;
    }
  }
  ASSERT_GE(left, 0) << "no Play button on row " << y;
  EXPECT_NEAR((AREA_LEFT + AREA_RIGHT) / 2, (left + right) / 2, 3) << "centred in the area";
  EXPECT_NEAR(248, right - left + 1, 8) << "as wide as in a portrait window of the same height";
}

}  // namespace
}  // namespace vel
