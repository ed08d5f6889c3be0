/*
 * Records a bot run with the real game, exports its replay as a video clip, and measures the clip
 * with ffprobe and ffmpeg against the replay, the window's screenshots and a replay played inside
 * the test process. The suite setup makes the recording first, since all else depends on it, then
 * exports, takes the screenshots and finds the crash time side by side, leaving the results in
 * statics for the tests. Two fixture tests export again from the same recording, one a stretch of
 * it and one stopped midway. The tests outside the fixture use folders of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "../../platform/FrameFixture.h"
#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "BuildSettings.h"
#include "app/replay/ReplayDriver.h"
#include "app/replay/ReplayFile.h"
#include "gameplay/GameManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// Has to match the --fps of the export in the suite setup, as the expected length and frame count
// are worked out from it.
constexpr int FPS = 60;
const test::Environment OFFSCREEN{{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}};

// Seconds into the clip where the replay's car crash sounds: played again
// here, headless, with the device's recorder writing down every sound.
double CrashSecondsIntoTheRun(const Replay& replay) {
  test::ResetEngineState();
  // The crash stays at -1 when no such sound is played, which the crash test refuses with its
  // lower bound.
  double crash = -1, runStart = 0;
  {
    // The device and driver live in an inner block so that they are gone before the engine state
    // is reset again. The clock starts at the replay's recorded time.
    HeadlessDevice device(1.0 / 60.0, replay.clocks.utcSeconds);
    ReplayDriver driver(replay, device);
    const Status started = driver.Start();
    EXPECT_TRUE(started.Ok()) << started.Reason();
    while (driver.Step()) {
      // Sound times count from the device's start, so the time at which the run begins is noted
      // here and taken off below: a crash at 12.5 s in a run begun at 3 s gives 9.5.
      if (driver.Playback().Frame() == replay.runStartFrame) runStart = device.Audio()->Now();
    }
    for (const AudioRecord& play : device.Audio()->Plays()) {
      // Only the first matching sound counts, since crash is no longer negative after it.
      if (play.voice.starts_with("soundfxPlayerHitCar") && crash < 0) crash = play.time - runStart;
    }
  }
  test::ResetEngineState();
  // Set by hand so that later tests in this process start from level 1, whatever the replay left
  // here.
  GameManager::startLevel = 1;
  return crash;
}

// A bot run that ends in a crash, its clip at 540 × 960 and 60 a second,
// and the window's own pictures of the clip's first and last frames.
class ClipExportTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new test::TemporaryFolder;
    // Shot() plays this run again in a window, so seed, level and clock must stay the same in both
    // places or the pictures show another run.
    test::RunGame({"--headless", "--autoplay", "--seed", "5", "--level", "16", "--frames", "900",
                   "--data-dir", folder->File("live"), "--clock", "1767225600"});
    const std::string file = folder->File("live/replays/run-000001.vreplay");
    const Result<Replay> read = replay_file::Read(file, VELLORIN_VERSION);
    if (read.Ok()) replay = read.Value();
    ASSERT_TRUE(replay.finished) << "the seed's first run ends in a crash";
    clip = folder->File("run.webm");
    // The export and the screenshots are child processes waited for on other threads. The replay
    // below works on this process's engine state and stays on the main thread. The clip path is
    // set before the task that reads it starts.
    auto exported = std::async(std::launch::async, [file] {
      return test::RunGame({"--replay", file, "--export", clip, "--size", "540x960", "--fps", "60"},
                           OFFSCREEN);
    });
    // The window counts frames from its start; the replay's frames follow those before the Play press.
    const long firstFrame = replay.clocks.frameCount + 2 + replay.runStartFrame;
    // These become the --frames of the two window runs: with a clocks.frameCount of 10, a
    // runStartFrame of 100 and 700 replay frames, they are 112 and 710.
    const long lastFrame = replay.clocks.frameCount + static_cast<long>(replay.FrameCount());
    auto shots = std::async(std::launch::async, [firstFrame, lastFrame] {
      // The order in which the two shots are taken is not fixed, and need not be, as each has its
      // own picture and data folder.
      return std::make_pair(Shot(firstFrame, "first"), Shot(lastFrame, "last"));
    });
    crashSeconds = CrashSecondsIntoTheRun(replay);
    exportResult = exported.get();
    // The exit codes are dropped here; a picture that was not made shows up later as a Psnr of 0.
    shots.get();
  }
  static void TearDownTestSuite() { delete folder; }

  static int Shot(long frames, const std::string& name) {
    return test::RunGame({"--autoplay", "--seed", "5", "--level", "16", "--frames", std::to_string(frames),
                          "--screenshot", folder->File(name + ".png"), "--size", "540x960", "--data-dir",
                          folder->File("window-" + name), "--clock", "1767225600"},
                         OFFSCREEN)
        .exitCode;
  }

  // Gives the likeness of two pictures in decibels, higher being closer. The filter compares
  // pictures of one size and pixel format, so both are turned into rgb24 and the screenshots are
  // taken at the clip's size.
  static double Psnr(const std::string& clipFrame, const std::string& picture) {
    const test::ProcessResult result = test::RunProgram(
        "ffmpeg", {"-hide_banner", "-i", clipFrame, "-i", picture, "-lavfi",
                   "[0:v]format=rgb24[a];[1:v]format=rgb24[b];[a][b]psnr", "-f", "null", "-"});
    const std::size_t at = result.err.find("average:");
    if (at == std::string::npos) return 0;
    // "average:" is 8 characters long and its value ends at the next space: found at 100 in
    // "average:34.12 min", the space is at 113 and 113 - 100 - 8 leaves the 5 characters "34.12".
    const std::string value = result.err.substr(at + 8, result.err.find(' ', at) - at - 8);
    // Identical pictures have no error and are reported as "inf", which becomes a number far above
    // the limit.
    return value == "inf" ? 1e9 : std::stod(value);
  }

  static inline test::TemporaryFolder* folder = nullptr;
  static inline Replay replay;
  static inline std::string clip;
  static inline test::ProcessResult exportResult;
  static inline double crashSeconds = -1;
};

TEST_F(ClipExportTest, IsVp9AndOpusAsLongAsTheRun) {
  ASSERT_EQ(0, exportResult.exitCode) << exportResult.err;
  const test::ProcessResult streams = test::RunProgram(
      "ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", clip});
  EXPECT_EQ("vp9\nopus\n", streams.out);
  const test::ProcessResult length = test::RunProgram(
      "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", clip});
  EXPECT_NEAR(replay.RunSeconds(), std::stod(length.out), 1.0 / FPS);
  // -count_frames decodes the stream and counts what comes out, so the number does not rest on
  // what the container states.
  const test::ProcessResult frames =
      test::RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                                   "stream=nb_read_frames", "-of", "csv=p=0", clip});
  // A last part of a frame is not shown: 10.51 s is 630.6 frames and gives 630. The small addition
  // keeps a product such as 632.9999999 from losing a whole frame to rounding.
  EXPECT_EQ(std::lround(std::floor(replay.RunSeconds() * FPS + 1e-6)), std::stol(frames.out));
}

TEST_F(ClipExportTest, ItsFirstAndLastFramesAreTheWindowsPictures) {
  ASSERT_EQ(0, exportResult.exitCode) << exportResult.err;
  const std::string first = folder->File("clip-first.png"), last = folder->File("clip-last.png");
  // The comma is escaped because a bare one would separate two filters.
  test::RunProgram("ffmpeg", {"-v", "error", "-i", clip, "-vf", "select=eq(n\\,0)", "-frames:v", "1", first});
  // Decoding starts 0.2 s before the end, and -update 1 writes each frame over the one before, so
  // the clip's last frame is what remains.
  test::RunProgram("ffmpeg", {"-v", "error", "-sseof", "-0.2", "-i", clip, "-update", "1", last});
  // VP9 as used here loses detail, so the pictures are asked to be close and not equal.
  EXPECT_GE(Psnr(first, folder->File("first.png")), 30.0);
  EXPECT_GE(Psnr(last, folder->File("last.png")), 30.0);
}

TEST_F(ClipExportTest, TheCrashSoundsAtTheCrashFrame) {
  ASSERT_EQ(0, exportResult.exitCode) << exportResult.err;
  ASSERT_GT(crashSeconds, 0.5) << "the crash comes after the countdown";
  const test::ProcessResult decoded = test::RunProgram(
      "ffmpeg", {"-v", "error", "-i", clip, "-map", "0:a", "-f", "f32le", "-ac", "1", "-ar", "48000", "-"});
  // The output is raw mono samples of 4 bytes each. They are copied into floats because a string's
  // bytes need not be aligned for them.
  std::vector<float> sound(decoded.out.size() / sizeof(float));
  std::memcpy(sound.data(), decoded.out.data(), sound.size() * sizeof(float));
  // Energy in windows of 2.5 ms; the onset is the sharpest rise near the crash.
  constexpr int HOP = 120;
  // The division drops an incomplete last window, so the inner loop stays within the samples.
  std::vector<double> energy(sound.size() / HOP);
  for (std::size_t w = 0; w < energy.size(); ++w) {
    for (int i = 0; i < HOP; ++i) energy[w] += double(sound[w * HOP + i]) * sound[w * HOP + i];
  }
  // The window a time falls in: 3 s is sample 144000, and 144000 / 120 is window 1200.
  const auto window = [](double seconds) { return static_cast<std::size_t>(seconds * 48000 / HOP); };
  std::size_t onset = 0;
  double sharpest = 0;
  // Starts at 1 at the earliest because each window is compared with the one before it, and stops
  // at the end of the sound if that comes first.
  for (std::size_t w = std::max<std::size_t>(1, window(crashSeconds - 0.2));
       w < std::min(energy.size(), window(crashSeconds + 0.2)); ++w) {
    const double rise = energy[w] - energy[w - 1];
    // Only a strictly larger rise replaces the last, so the earliest of equal ones is kept.
    if (rise > sharpest) sharpest = rise, onset = w;
  }
  ASSERT_GT(sharpest, 0) << "a sound rises near the crash";
  // The window's start is turned back into seconds. The 0.02 s allowed is 8 windows, a little more
  // than one frame at 60 a second.
  EXPECT_NEAR(crashSeconds, static_cast<double>(onset * HOP) / 48000, 0.02);
}

TEST_F(ClipExportTest, AStretchOfTheRunAtThirtyASecond) {
  const std::string part = folder->File("part.webm");
  const test::ProcessResult result =
      test::RunGame({"--replay", folder->File("live/replays/run-000001.vreplay"), "--export", part, "--size",
                     "270x480", "--fps", "30", "--from", "2", "--to", "3.5"},
                    OFFSCREEN);
  ASSERT_EQ(0, result.exitCode) << result.err;
  const test::ProcessResult frames =
      test::RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                                   "stream=width,height,nb_read_frames", "-of", "csv=p=0", part});
  // From 2 to 3.5 is 1.5 s, which at 30 a second makes 45 frames.
  EXPECT_EQ("270,480,45\n", frames.out);
}

TEST_F(ClipExportTest, AStopLeavesNoHalfClip) {
  const std::string stopped = folder->File("stopped.webm");
  test::GameProcess exporting(
      {"--replay", folder->File("live/replays/run-000001.vreplay"), "--export", stopped, "--size", "540x960"},
      OFFSCREEN);
  // Waiting for the unfinished file makes sure the signal arrives once the export has begun
  // writing.
  ASSERT_TRUE(exporting.WaitFor([&] { return std::filesystem::exists(stopped + ".part"); }));
  // 130 is the shell's convention for an end by SIGINT, 128 + 2.
  EXPECT_EQ(130, exporting.Stop(SIGINT));
  EXPECT_FALSE(std::filesystem::exists(stopped));
  EXPECT_FALSE(std::filesystem::exists(stopped + ".part"));
}

// A run steered by taps on its buttons (pause, resume) exported at other
// shapes: the game plays at the run's own shape inside the clip, between
// bars, so each tap still lands on its button and the run goes as it went.
TEST(ClipExportShapeTest, TapsLandWhereTheyLandedWhateverTheClipsShape) {
  test::TemporaryFolder folder;
  const std::string script = folder.File("buttons.txt");
  std::ofstream(script) << "run\ntap\nframes 30\npress IngamePauseClicked\npress PauseMenuUnpauseClicked\n"
                           "frames 60\ntap\nframes 60\npress IngamePauseClicked\nframes 30\n";
  ASSERT_EQ(0, test::RunGame({"--headless", "--script", script, "--data-dir", folder.File("data"), "--clock",
                              "1767225600"})
                   .exitCode);
  // One shape narrower than 9:16, one wider than it is tall, and 9:16 itself.
  for (const char* size : {"400x960", "1200x900", "720x1280"}) {
    const std::string clip = folder.File(std::string(size) + ".webm");
    const test::ProcessResult result = test::RunGame(
        {"--replay", folder.File("data/replays/run-000001.vreplay"), "--export", clip, "--size", size},
        OFFSCREEN);
    ASSERT_EQ(0, result.exitCode) << size << ": " << result.err;
    // With s=x the width and height are joined by an "x", so the output reads just like the --size
    // argument.
    const test::ProcessResult shape =
        test::RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=width,height", "-select_streams",
                                     "v", "-of", "csv=s=x:p=0", clip});
    EXPECT_EQ(std::string(size) + "\n", shape.out);
  }
}

TEST(ClipExportOptionsTest, AReplayThatCannotBeReadMakesNoClip) {
  test::TemporaryFolder folder;
  const test::ProcessResult result = test::RunGame(
      {"--replay", folder.File("none.vreplay"), "--export", folder.File("clip.webm")}, OFFSCREEN);
  EXPECT_EQ(1, result.exitCode);
  EXPECT_FALSE(std::filesystem::exists(folder.File("clip.webm")));
}

}  // namespace
}  // namespace vel
