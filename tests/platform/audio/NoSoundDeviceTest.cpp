#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../support/GameProcess.h"
#include "../TemporaryFolder.h"

namespace vel {
namespace {

using ::testing::StartsWith;

std::size_t Occurrences(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The real program with a window (off screen) and different sound set-ups.
TEST(NoSoundDeviceTest, TheWindowedGameStartsWithOrWithoutASoundCard) {
  const std::string notice = "no sound device could be opened; playing without sound";
  struct Case {
    const char* name;
    const char* drivers;
    bool mute;
    std::size_t notices;
  };
  const Case cases[] = {
      {"null driver", "null", false, 0},
      {"no usable driver", "no-such-driver", false, 1},
      {"muted", "no-such-driver", true, 0},  // --mute does not even look for a card
  };
  // A folder of its own: a second run of the suite at the same time would find this one's game in it.
  const test::TemporaryFolder dataDir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--frames", "30", "--data-dir", dataDir.path};
    if (c.mute) args.push_back("--mute");
    const test::ProcessResult run =
        test::RunGame(args, {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", c.drivers}});
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ(c.notices, Occurrences(run.err, notice)) << run.err;
    EXPECT_EQ(0u, Occurrences(run.err, "OpenAL error")) << run.err;
  }
}

// Looking for a card that is not there, the sound libraries stay quiet: the
// game's own line is all the player reads, unless ALSOFT_LOGLEVEL asks for more.
TEST(NoSoundDeviceTest, WithoutACardOnlyTheGamesOwnLinesShow) {
  const test::TemporaryFolder dataDir;
  const std::vector<std::string> args{"--frames", "10", "--data-dir", dataDir.path};
  // ALSA is the driver that fails loudest when there is no card.
  const test::ProcessResult quiet = test::RunGame(
      args, {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "alsa"}, {"ALSOFT_LOGLEVEL", ""}});
  EXPECT_EQ(0, quiet.exitCode) << quiet.err;
  std::istringstream lines(quiet.err);
  for (std::string line; std::getline(lines, line);) EXPECT_THAT(line, StartsWith("vellorin: "));

  const test::ProcessResult told = test::RunGame(
      args, {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "alsa"}, {"ALSOFT_LOGLEVEL", "1"}});
  EXPECT_EQ(0, told.exitCode) << told.err;
  if (Occurrences(quiet.err, "playing without sound") == 1) {
    EXPECT_NE(std::string::npos, told.err.find("ALSA lib")) << "the user's log level is kept";
  }
}

}  // namespace
}  // namespace vel
