/*
 * Plays one scripted run of the real game and compares two pictures from it: the window with the
 * game-end menu open, and the picture the game writes when the score is shared. SetUpTestSuite
 * makes both once and keeps them in static members, along with a reason to skip or fail. SetUp
 * then applies that outcome to each test, so the tests themselves only look at pixels and sizes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"
#include "../support/Picture.h"

namespace vel {
namespace {

// The real program in a 540 x 960 X window on a virtual display: a run ends,
// the game-end menu is photographed as the window shows it, then shared. The
// canvas is 750 units wide, 0.72 pixels a unit.
constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int TOLERANCE = 3;

using test::Picture;
using test::Rgb;
constexpr Rgb CARD{26, 48, 92};
constexpr Rgb PLAY_AGAIN{255, 158, 41};
constexpr Rgb ROUND_BUTTON{41, 161, 191};
constexpr Rgb MENU_WINDOW{250, 247, 237};

// Pixels from the top-left.
struct Point {
  const char* name;
  int x, y;
};
// These points are tied to the window size: at 0.72 pixels a unit, x 108 is 150 canvas units from
// the left. Another window size or menu layout needs new points.
constexpr Point PLAY_AGAIN_BUTTON{"the play-again button", 200, 560};
constexpr Point LEADERBOARDS_BUTTON{"the leaderboards button", 108, 811};
constexpr Point MENU_WINDOW_EDGE{"the game-end window", 66, 240};

Rgb At(const Picture& picture, const Point& point) { return picture.At(point.x, point.y); }

// One run for the suite: it takes seconds.
class SharePictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = std::make_unique<test::TemporaryFolder>();
    // Statics keep their values if the suite runs again in the same process, as with
    // --gtest_repeat, so an old outcome must be cleared first.
    skipReason.clear();
    failure.clear();
    const std::string script = folder->File("script.txt");
    std::ofstream(script) << "wait-state MAIN_MENU 20\nseconds 1.2\npress AdConsentOkClicked\nseconds 0.3\n"
                             "run\ntap\nseconds 1.5\ncrash\nwait-state GAMEEND_MENU 5\nseconds 1.5\n"
                             "screenshot "
                          << folder->File("menu.png")
                          << "\npress GameEndMenuShareScoreClicked\nseconds 0.5\n";
    // Sharing opens the picture's folder; here that opens nothing.
    const std::string bin = folder->File("bin");
    std::filesystem::create_directory(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    // The bin folder goes first in the game's PATH so that its xdg-open is found before the
    // system's. PATH may be unset, and a null pointer cannot be added to a string, hence the
    // fallback.
    const char* path = std::getenv("PATH");
    const test::ProcessResult run =
        test::RunProgram("xvfb-run",
                         {"-a", "-s", "-screen 0 1024x1024x24", "env", "-u", "SDL_VIDEODRIVER",
                          VELLORIN_BINARY, "--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
                          "--seed", "1", "--mute", "--data-dir", folder->File("data"), "--script", script},
                         {{"ALSOFT_DRIVERS", "null"},
                          {"HOME", folder->path},
                          {"PATH", bin + ":" + (path ? path : "/usr/bin:/bin")}});
    if (run.exitCode == -1) {
      skipReason = "xvfb-run is not installed: " + run.err;
      return;
    }
    // The outcome is only stored here, since this function belongs to no single test; SetUp
    // asserts on it for each one.
    if (run.exitCode != 0) failure = run.out + run.err;
    menu = Picture::Load(folder->File("menu.png"));
    shared = Picture::Load(folder->File("data/vellorin.png"));
  }
  static void TearDownTestSuite() {
    menu = {};
    shared = {};
    folder.reset();
  }
  void SetUp() override {
    // The skip must come first: without xvfb-run no pictures were made, and the checks below would
    // fail instead.
    if (!skipReason.empty()) GTEST_SKIP() << skipReason;
    ASSERT_EQ("", failure);
    ASSERT_TRUE(menu) << "no readable window screenshot";
    ASSERT_TRUE(shared) << "no readable share picture";
  }

  static inline std::unique_ptr<test::TemporaryFolder> folder;
  static inline std::string skipReason, failure;
  static inline Picture menu, shared;
};

TEST_F(SharePictureTest, ThePictureIsAnRgbPngOfTheWindowsSize) {
  EXPECT_EQ(WIDTH, shared.width);
  EXPECT_EQ(HEIGHT, shared.height);
  EXPECT_EQ(3, shared.channels) << "RGB without alpha";
}

TEST_F(SharePictureTest, ThePictureShowsTheCardAndNoneOfTheGameEndMenu) {
  // The card's margin left of its labels.
  for (int y = 600; y <= 820; y += 20) {
    for (const int x : {60, 70, 80}) {
      const Rgb c = shared.At(x, y);
      EXPECT_TRUE(c.Near(CARD, TOLERANCE))
          << "card at " << x << ", " << y << ": " << c.r << ", " << c.g << ", " << c.b;
    }
  }
  const struct {
    Point point;
    Rgb menuColour;
  } menuParts[] = {
      {PLAY_AGAIN_BUTTON, PLAY_AGAIN}, {LEADERBOARDS_BUTTON, ROUND_BUTTON}, {MENU_WINDOW_EDGE, MENU_WINDOW}};
  for (const auto& part : menuParts) {
    // The window is checked at the same point first. If a button moved, the point would miss it in
    // both pictures, and its absence from the shared one would prove nothing.
    const Rgb inWindow = At(menu, part.point), inPicture = At(shared, part.point);
    EXPECT_TRUE(inWindow.Near(part.menuColour, TOLERANCE))
        << part.point.name << " shows in the window: " << inWindow.r << ", " << inWindow.g << ", "
        << inWindow.b;
    EXPECT_FALSE(inPicture.Near(part.menuColour, TOLERANCE)) << part.point.name << " is not in the picture";
  }
}

}  // namespace
}  // namespace vel
