#include "app/replay/KeptReplays.h"

#include <gtest/gtest.h>

#include "../../platform/FrameFixture.h"
#include "../../platform/TemporaryFolder.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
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

}  // namespace
}  // namespace vel
