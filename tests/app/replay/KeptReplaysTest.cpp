#include "app/replay/KeptReplays.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "../../platform/FrameFixture.h"
#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "app/replay/RunClips.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// The screens' way to the kept runs: the last one and the best once a run has
// ended, a viewer started for one, and nothing once the program lets go.
TEST(KeptReplaysTest, NamesTheLastAndBestRunsAndStartsAViewer) {
  test::TemporaryFolder data;
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = data.path;
  GameManager::startLevel = 16;  // the bot's first run on seed 5 ends in a crash here
  settings.seed = 5;
  {
    HeadlessDevice device(1.0 / 60.0, test::TEST_CLOCK_START);
    BotFinger finger(device);
    RunRecorder recorder(finger, data.File("replays"));
    Game game(settings, recorder);
    Autoplay bot(finger);
    KeptReplays replays(recorder, "/bin/true");
    EXPECT_EQ(&replays, RunReplays::Kept());
    EXPECT_FALSE(replays.LastRun());
    EXPECT_FALSE(replays.BestRun());
    for (long i = 0; i < 3000 && GameState::Current() != GAMESTATE::GAMEEND_MENU; ++i) {
      bot.BeforeFrame();
      game.Frame();
    }
    ASSERT_EQ(GAMESTATE::GAMEEND_MENU, GameState::Current());
    recorder.WaitForWrites();
    EXPECT_EQ(data.File("replays/run-000001.vreplay"), replays.LastRun().value_or(""));
    EXPECT_EQ(data.File("replays/best.vreplay"), replays.BestRun().value_or(""));
    std::string error;
    EXPECT_TRUE(replays.Watch(*replays.LastRun(), error)) << error;
    KeptReplays missing(recorder, data.File("no-such-program"));
    EXPECT_FALSE(missing.Watch(*replays.LastRun(), error));
    EXPECT_NE(std::string::npos, error.find("no-such-program"));
  }
  EXPECT_EQ(nullptr, RunReplays::Kept());
  GameManager::startLevel = 1;
  test::ResetEngineState();
}

// The screen recorder's clip of a stretch of a run that has ended: the run
// goes to a file of its own and a second copy of the program renders it.
TEST(RecordedRunClipsTest, AStretchOfTheLastRunBecomesAClip) {
  test::TemporaryFolder data;
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = data.path;
  settings.seed = 5;
  GameManager::startLevel = 16;
  {
    HeadlessDevice device(1.0 / 60.0, test::TEST_CLOCK_START);
    BotFinger finger(device);
    RunRecorder recorder(finger, data.File("replays"));
    Game game(settings, recorder);
    Autoplay bot(finger);
    RecordedRunClips clips(recorder, VELLORIN_BINARY, data.File("replays"));
    EXPECT_FALSE(clips.MarkNow()) << "no run yet";
    for (long i = 0; i < 3000 && GameState::Current() != GAMESTATE::GAMEEND_MENU; ++i) {
      bot.BeforeFrame();
      game.Frame();
      if (GameState::InPlay()) {
        EXPECT_TRUE(clips.MarkNow());
      }
    }
    ASSERT_EQ(GAMESTATE::GAMEEND_MENU, GameState::Current());
    const std::optional<RunMark> end = clips.LastRunEnd();
    ASSERT_TRUE(end);
    EXPECT_GT(end->seconds, 2.0);
    std::string error;
    const std::string clip = data.File("clip.webm");
    ASSERT_TRUE(clips.StartClip({end->run, 1.0}, {end->run, 2.0}, clip, error)) << error;
    std::optional<ClipOutcome> outcome;
    for (int i = 0; i < 6000 && !outcome; ++i) {
      outcome = clips.PollClip();
      if (!outcome) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(outcome) << "the clip was made within a minute";
    EXPECT_TRUE(outcome->made) << outcome->error;
    const test::ProcessResult frames =
        test::RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                                     "stream=nb_read_frames", "-of", "csv=p=0", clip});
    EXPECT_EQ("60\n", frames.out);
    EXPECT_FALSE(std::filesystem::exists(data.File("replays/clip-1.vreplay"))) << "the run's copy is gone";
  }
  GameManager::startLevel = 1;
  test::ResetEngineState();
}

}  // namespace
}  // namespace vel
