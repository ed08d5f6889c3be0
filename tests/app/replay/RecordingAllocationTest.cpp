#include <gtest/gtest.h>

#include <cstdint>

#include "../../platform/TemporaryFolder.h"
#include "app/AllocationCounter.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "app/replay/RunRecorder.h"
#include "framework/GameState.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// The bot plays with every run recorded: once a run is going, recording a
// frame of play, its taps and its state checks needs no heap either.
TEST(RecordingAllocationTest, RecordingAFrameOfPlayAllocatesNothing) {
  constexpr long WARM_UP_FRAMES = 3000, MEASURED_FRAMES = 30000;
  test::TemporaryFolder data;
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = data.path;
  HeadlessDevice device;
  BotFinger finger(device);
  RunRecorder recorder(finger, data.File("replays"));
  Game game(settings, recorder);
  Autoplay bot(finger);
  for (long i = 0; i < WARM_UP_FRAMES; ++i) {
    bot.BeforeFrame();
    game.Frame();
  }
  ASSERT_NE(nullptr, recorder.Current()) << "a run is being recorded";
  std::uint64_t allocations = 0;
  long framesOfPlay = 0;
  for (long i = 0; i < MEASURED_FRAMES; ++i) {
    const bool playingBefore = GameState::InPlay();
    const std::uint64_t before = AllocationCount();
    bot.BeforeFrame();
    game.Frame();
    if (!playingBefore || !GameState::InPlay()) continue;
    ++framesOfPlay;
    allocations += AllocationCount() - before;
  }
  EXPECT_GT(framesOfPlay, MEASURED_FRAMES / 2);
  EXPECT_GT(recorder.FramesRecorded(), static_cast<std::uint64_t>(MEASURED_FRAMES / 2));
  EXPECT_EQ(0u, allocations);
}

}  // namespace
}  // namespace vel
