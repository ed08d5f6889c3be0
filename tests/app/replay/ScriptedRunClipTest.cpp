#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel {
namespace {

// Opens the record menu from a run being played, as a player does from the pause menu.
constexpr const char* OPEN_RECORD_MENU = "press IngamePauseClicked\npress ScreenrecordClicked\n";
constexpr const char* BACK_TO_THE_RUN = "press ScreenrecordMenuCloseClicked\npress PauseMenuUnpauseClicked\n";

struct ClipCase {
  const char* name;
  const char* endOfRecording;  // after a second and a half recorded
};

// A scripted run in the offscreen window records a stretch with the pause
// menu's recorder; the second copy of the program must make it into a
// playable clip in the videos folder, whether Stop or the run's end ends it.
class ScriptedRunClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ScriptedRunClipTest, LeavesAPlayableClipInTheVideosFolder) {
  test::TemporaryFolder folder;
  const std::string script = folder.File("record.txt");
  std::ofstream(script) << "run\ntap\nframes 30\n"
                        << OPEN_RECORD_MENU << "press ScreenrecordMenuRecordClicked\n"
                        << BACK_TO_THE_RUN << "frames 90\n"
                        << GetParam().endOfRecording << "wait-until menus contains messageOverlay 120\n";
  const test::ProcessResult run =
      test::RunGame({"--script", script, "--data-dir", folder.File("data"), "--clock", "1767225600"},
                    {{"SDL_VIDEODRIVER", "offscreen"},
                     {"ALSOFT_DRIVERS", "null"},
                     {"XDG_VIDEOS_DIR", folder.File("videos")}});
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_NE(std::string::npos, run.err.find("the clip is in " + folder.File("videos/Vellorin/"))) << run.err;
  std::vector<std::string> clips;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File("videos/Vellorin"), error))
    clips.push_back(entry.path().string());
  ASSERT_EQ(1u, clips.size()) << "the videos folder holds the clip and nothing else";
  const test::ProcessResult streams = test::RunProgram(
      "ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", clips[0]});
  EXPECT_EQ("vp9\nopus\n", streams.out) << streams.err;
  const test::ProcessResult length = test::RunProgram(
      "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", clips[0]});
  EXPECT_GE(std::stod("0" + length.out), 1.5 - 1.0 / 60) << "at least the frames played while recording";
  EXPECT_FALSE(std::filesystem::exists(folder.File("data/replays/clip-1.vreplay")))
      << "the renderer's copy of the run is removed once it is done";
}

INSTANTIATE_TEST_SUITE_P(EndOfRecording, ScriptedRunClipTest,
                         testing::Values(ClipCase{"Stop",
                                                  "press IngamePauseClicked\npress ScreenrecordClicked\n"
                                                  "press ScreenrecordMenuStopClicked\n"},
                                         // The script's crash ends the run; its replay must crash there too.
                                         ClipCase{"ScriptedCrash", "crash\n"}),
                         [](const testing::TestParamInfo<ClipCase>& shown) {
                           return std::string(shown.param.name);
                         });

}  // namespace
}  // namespace vel
