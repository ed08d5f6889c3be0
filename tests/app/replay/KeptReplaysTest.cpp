#include "app/replay/KeptReplays.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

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
    const Status watched = replays.Watch(*replays.LastRun());
    EXPECT_TRUE(watched.Ok()) << watched.Reason();
    KeptReplays missing(recorder, data.File("no-such-program"));
    const Status refused = missing.Watch(*replays.LastRun());
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(std::string::npos, refused.Reason().find("no-such-program"));
  }
  EXPECT_EQ(nullptr, RunReplays::Kept());
  GameManager::startLevel = 1;
  test::ResetEngineState();
}

// This process's children but those it had before, and the state /proc gives
// each: 'Z' for one that has ended but was never waited for.
std::vector<std::pair<pid_t, char>> Children(const std::vector<std::pair<pid_t, char>>& before = {}) {
  std::vector<std::pair<pid_t, char>> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid: the name may hold spaces, so read after its last ')'.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) != 2 || parent != ::getpid())
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(line));
    if (std::none_of(before.begin(), before.end(), [pid](const auto& old) { return old.first == pid; }))
      children.emplace_back(pid, state);
  }
  return children;
}

// A viewer the player closed is waited for within a frame, so it leaves no
// zombie behind; one still open is never waited on by the frame loop.
TEST(KeptReplaysTest, ReapsAClosedViewerWithoutWaitingForAnOpenOne) {
  test::TemporaryFolder data;
  const std::string lingering = data.File("lingering-viewer");
  std::ofstream(lingering) << "#!/bin/sh\nexec sleep 600\n";
  ::chmod(lingering.c_str(), 0700);
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = data.path;
  const auto before = Children();
  {
    HeadlessDevice device(1.0 / 60.0, test::TEST_CLOCK_START);
    RunRecorder recorder(device, data.File("replays"));
    Game game(settings, recorder);
    KeptReplays closing(recorder, "/bin/true");
    ASSERT_TRUE(closing.Watch("run.vreplay").Ok());
    for (int i = 0; i < 200 && !Children(before).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      game.Frame();
    }
    EXPECT_TRUE(Children(before).empty()) << "the closed viewer is reaped, not left a zombie";

    KeptReplays open(recorder, lingering);
    ASSERT_TRUE(open.Watch("run.vreplay").Ok());
    for (int i = 0; i < 10; ++i) game.Frame();
    const auto children = Children(before);
    ASSERT_EQ(1u, children.size());
    EXPECT_NE('Z', children[0].second) << "still open";
    ::kill(children[0].first, SIGTERM);
  }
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
    const std::string clip = data.File("clip.webm");
    const Status started = clips.StartClip({end->run, 1.0}, {end->run, 2.0}, clip);
    ASSERT_TRUE(started.Ok()) << started.Reason();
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
