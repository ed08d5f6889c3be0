#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"
#include "../support/Picture.h"

namespace vel {
namespace {

// The real program in a 1280 x 720 X window on a virtual display, the
// inventory open on the first ball, which the script unlocks; the second
// stays locked. The game shows in the 405 x 720 area from x 437, at 0.54
// pixels per canvas unit: the carousel's middle is 60 units above the area's,
// at y 327.6 from the top, its cells 250 units (135 pixels) apart, and a ball
// out of focus 55 units (29.7 pixels) round, the focused one twice that.
constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr float BALLS_Y = 327.6f;
constexpr int TOLERANCE = 3;

using test::Rgb;

struct BallCase {
  const char* name;
  int column;
  float radius;
  std::function<bool(Rgb)> isBall;
};

class InventoryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string shot = folder.path + "/inventory.png";
    const std::string script = folder.path + "/script.txt";
    std::ofstream(script) << "wait-state MAIN_MENU 20\nframes 5\npress AdConsentOkClicked\nseconds 0.3\n"
                             "unlock 1\npress CurrencyAmountClicked\nseconds 1.5\nscreenshot "
                          << shot << "\n";
    const test::ProcessResult run =
        test::RunProgram("xvfb-run",
                         {"-a", "-s", "-screen 0 1400x900x24", "env", "-u", "SDL_VIDEODRIVER",
                          VELLORIN_BINARY, "--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
                          "--seed", "1", "--mute", "--data-dir", folder.path + "/data", "--script", script},
                         {{"ALSOFT_DRIVERS", "null"}});
    if (run.exitCode == -1) GTEST_SKIP() << "xvfb-run is not installed: " << run.err;
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    picture = test::Picture::Load(shot);
    ASSERT_TRUE(picture) << "no readable screenshot at " << shot;
    ASSERT_EQ(WIDTH, picture.width);
    ASSERT_EQ(HEIGHT, picture.height);
  }

  Rgb At(int x, int y) const { return picture.At(x, y); }

  test::TemporaryFolder folder;
  test::Picture picture;
};

// Down a column through a ball's middle, its own pixels run from its top to
// its bottom: the ball stands on its cell, at its size, beside the side bars.
TEST_F(InventoryWindowTest, EachBallIsDrawnOverItsCellInItsOwnLook) {
  const BallCase cases[] = {
      {"the focused ball, owned: red", 639, 59.4f,
       [](Rgb c) { return c.r > 90 && c.r > 3 * c.g && c.r > 3 * c.b; }},
      {"the next ball, locked: one dark blue-grey", 774, 29.7f,
       [](Rgb c) { return c.r < 60 && c.b > c.r + 4 && c.b >= c.g && c.g - c.r < 10; }},
  };
  for (const BallCase& c : cases) {
    SCOPED_TRACE(c.name);
    int top = -1, bottom = -1;
    // Twice the radius each way: the dimmed road below has the locked look's dark blue.
    for (int y = static_cast<int>(BALLS_Y - 2 * c.radius); y <= static_cast<int>(BALLS_Y + 2 * c.radius);
         ++y) {
      if (!c.isBall(At(c.column, y))) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    ASSERT_GE(top, 0) << "no pixel of the ball in column " << c.column;
    EXPECT_NEAR(BALLS_Y, (top + bottom) * 0.5f, TOLERANCE) << top << " to " << bottom;
    EXPECT_NEAR(2 * c.radius, static_cast<float>(bottom - top + 1), 2 * TOLERANCE) << top << " to " << bottom;
  }
}

}  // namespace
}  // namespace vel
