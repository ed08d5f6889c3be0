#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"

namespace vel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What X says of the game's window on the virtual 1366 x 768 screen.
constexpr const char* FULL_SCREEN = "0 0 1366 768";

// The real game in a window on a virtual display with a window manager,
// driven by a script of desktop-session.sh's verbs. The player's own config
// folder is never touched: the game's is a temporary one.
class DesktopWindowTest : public ::testing::Test {
 protected:
  std::string Config() const { return folder.path + "/config"; }
  std::string WindowFile() const { return Config() + "/vellorin/window.conf"; }

  // Runs the script and returns what it printed; skips where the desktop tools are missing.
  std::string Session(const std::string& script) {
    const std::string body =
        "for tool in openbox xdotool xwininfo xprop; do command -v $tool >/dev/null || exit 77; done\n"
        ". \"" VELLORIN_SOURCE_DIR "/tests/window/desktop-session.sh\"\n" +
        script;
    const test::ProcessResult run = test::RunProgram(
        "xvfb-run", {"-a", "-s", "-screen 0 1366x768x24", "env", "-u", "SDL_VIDEODRIVER", "sh", "-c", body},
        {{"GAME", VELLORIN_BINARY},
         {"DATA", folder.path + "/data"},
         {"CONFIG", Config()},
         {"LOG", folder.path + "/game"}});
    gameErrors = Read(folder.path + "/game.err");
    std::remove((folder.path + "/game.err").c_str());
    if (run.exitCode == -1 || run.exitCode == 77) {
      skipped = true;
      return "";
    }
    EXPECT_EQ(0, run.exitCode) << run.out << run.err << gameErrors;
    return run.out;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  // Whether two "x y width height" lines show the same size at about the same
  // place: a window manager may place a new window before or after it has
  // framed it, a title bar apart.
  static bool SamePlaceAsAFirstStart(const std::string& first, const std::string& seen) {
    constexpr int TITLE_BAR_SLACK = 64;
    int x1 = 0, y1 = 0, w1 = 0, h1 = 0, x2 = 0, y2 = 0, w2 = 0, h2 = 0;
    if (std::sscanf(first.c_str(), "%d %d %d %d", &x1, &y1, &w1, &h1) != 4) return false;
    if (std::sscanf(seen.c_str(), "%d %d %d %d", &x2, &y2, &w2, &h2) != 4) return false;
    return w1 == w2 && h1 == h2 && std::abs(x1 - x2) <= TITLE_BAR_SLACK &&
           std::abs(y1 - y2) <= TITLE_BAR_SLACK;
  }

  // The lines a script printed.
  static std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TemporaryFolder folder;
  std::string gameErrors;
  bool skipped = false;
};

#define SKIP_WITHOUT_DESKTOP() \
  if (skipped) GTEST_SKIP() << "xvfb-run, openbox or xdotool is not installed"

class FullscreenKeyTest : public DesktopWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullscreenKeyTest, FillsTheScreenAndGivesTheWindowBack) {
  const std::string key = GetParam();
  const std::vector<std::string> seen =
      Lines(Session("start\nplace\npress " + key + "\nplace\npress " + key + "\nplace\nstop\n"));
  SKIP_WITHOUT_DESKTOP();
  ASSERT_EQ(3u, seen.size());
  EXPECT_NE(FULL_SCREEN, seen[0]) << "a window to begin with";
  EXPECT_EQ(FULL_SCREEN, seen[1]) << "the display's whole size";
  EXPECT_EQ(seen[0], seen[2]) << "the window comes back as it was";
}

INSTANTIATE_TEST_SUITE_P(Keys, FullscreenKeyTest, ::testing::Values("F11", "alt+Return"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(param.param[0] == 'F' ? "F11" : "AltEnter");
                         });

// The menus tell analytics what they do: Enter on the first start's consent
// popup presses its OK, a second one presses Play. Alt+Enter presses neither.
TEST_F(DesktopWindowTest, AltEnterLeavesTheMenusAsTheyWere) {
  const struct {
    const char* key;
    bool reachesTheMenus;
  } cases[] = {{"alt+Return", false}, {"Return", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string log = folder.path + "/analytics-" + c.key + ".log";
    const std::string data = folder.path + "/data-" + c.key;
    Session("DATA=" + data + "\nstart --analytics-log " + log + "\nwait_for Main_Menu " + log +
            " 30\nsleep 1\nxdotool key --window $window " + c.key +
            "\nsleep 1.5\nxdotool key --window $window " + c.key + "\nwait_for '\"Playing\"' " + log +
            " 10\nstop\n");
    SKIP_WITHOUT_DESKTOP();
    const std::string events = Read(log);
    ASSERT_THAT(events, HasSubstr("Main_Menu"));
    if (c.reachesTheMenus) {
      EXPECT_THAT(events, HasSubstr("\"Playing\"")) << "the check can see a press";
    } else {
      EXPECT_THAT(events, Not(HasSubstr("\"Playing\""))) << events;
      EXPECT_EQ(1, Occurrences(events, "\"Consent_")) << "the consent popup's OK was not pressed: " << events;
    }
  }
}

TEST_F(DesktopWindowTest, SizePlaceAndFullScreenComeBackAfterARestart) {
  const std::vector<std::string> seen = Lines(
      Session("start\nxdotool windowmove $window 150 60 windowsize $window 480 640\nsettle\nplace\nstop\n"
              "start\nplace\npress F11\nstop\n"
              "start\nplace\npress F11\nplace\nstop\n"));
  SKIP_WITHOUT_DESKTOP();
  ASSERT_EQ(4u, seen.size());
  EXPECT_THAT(seen[0], testing::EndsWith(" 480 640"));
  EXPECT_EQ(seen[0], seen[1]) << "the same size at the same place";
  EXPECT_EQ(FULL_SCREEN, seen[2]) << "full screen when it was left full screen";
  EXPECT_EQ(seen[0], seen[3]) << "and the window it came from after it";
  EXPECT_EQ("", gameErrors);
}

// --size and --fullscreen are for one run: the remembered window waits for the next.
TEST_F(DesktopWindowTest, TheCommandLineWinsForItsRunOnly) {
  const std::vector<std::string> seen = Lines(
      Session("start\nxdotool windowmove $window 150 60 windowsize $window 480 640\nsettle\nplace\nstop\n"
              "start --size 300x600\nplace\nstop\nstart --fullscreen\nplace\nstop\nstart\nplace\nstop\n"));
  SKIP_WITHOUT_DESKTOP();
  ASSERT_EQ(4u, seen.size());
  EXPECT_THAT(seen[1], testing::EndsWith(" 300 600"));
  EXPECT_EQ(FULL_SCREEN, seen[2]);
  EXPECT_EQ(seen[0], seen[3]);
}

// The window manager keeps to the smallest size the window asks for, but a
// window that opened full screen has lost that by the time it leaves it: the
// game refuses the resize itself.
TEST_F(DesktopWindowTest, AResizeBelowTheSmallestWindowStopsThere) {
  const std::vector<std::string> seen =
      Lines(Session("start\nxdotool windowsize $window 100 100\nsettle\nplace\n"
                    "xdotool windowsize $window 200 600\nsettle\nplace\npress F11\nstop\n"
                    "start\npress F11\nxdotool windowsize $window 100 100\nsettle\nplace\nstop\n"));
  SKIP_WITHOUT_DESKTOP();
  ASSERT_EQ(3u, seen.size());
  EXPECT_THAT(seen[0], testing::EndsWith(" 270 480"));
  EXPECT_THAT(seen[1], testing::EndsWith(" 270 600")) << "each side on its own";
  EXPECT_THAT(seen[2], testing::EndsWith(" 270 480")) << "after opening full screen";
}

// A damaged file, or a window on a display that is gone, opens the window as
// on a first start; only the damage is worth a line.
TEST_F(DesktopWindowTest, AWindowFileThatCannotBeUsedIsIgnored) {
  const struct {
    const char* name;
    const char* text;
    bool said;
  } cases[] = {
      {"damaged", "x=10\ny=ten\n", true},
      {"too large", nullptr, true},
      {"on a display that is gone", "x=3000\ny=40\nwidth=405\nheight=720\nfullscreen=no\n", false},
  };
  const std::vector<std::string> first = Lines(Session("start\nplace\nstop\n"));
  SKIP_WITHOUT_DESKTOP();
  ASSERT_EQ(1u, first.size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(WindowFile(), std::ios::trunc) << (c.text ? std::string(c.text) : std::string(100000, 'x'));
    const std::vector<std::string> seen = Lines(Session("start\nplace\nstop\n"));
    ASSERT_EQ(1u, seen.size());
    EXPECT_TRUE(SamePlaceAsAFirstStart(first[0], seen[0])) << seen[0] << " against " << first[0];
    const auto lines = std::count(gameErrors.begin(), gameErrors.end(), '\n');
    EXPECT_EQ(c.said ? 1 : 0, lines) << gameErrors;
    if (c.said) {
      EXPECT_THAT(gameErrors, HasSubstr("ignoring the window file " + WindowFile()));
    }
  }
}

}  // namespace
}  // namespace vel
