#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../platform/TemporaryFolder.h"
#include "app/AllocationCounter.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// Loading, the first run and the pools' first growth happen in these.
constexpr long WARM_UP_FRAMES = 3000;
// Long enough for the rare firsts of play at any level: the first bonus line,
// the most cars knocked free at once, a new high of routines or of drawn meshes.
constexpr long MEASURED_FRAMES = 100000;

// A run going, continued or not: the HUD shows the score, the coins and the
// power-ups as they change.
bool Playing() {
  const GAMESTATE state = GameState::Current();
  return state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE;
}

// The bot plays the whole game, headless, from the level given; once a run is
// going, a frame of play (one that starts and ends in play) allocates nothing.
// Level changes, deaths and menus may allocate.
class SteadyPlayAllocationTest : public testing::TestWithParam<int> {
 protected:
  void TearDown() override { GameManager::startLevel = 1; }
};

TEST_P(SteadyPlayAllocationTest, AFrameOfPlayAllocatesNothing) {
  test::TemporaryFolder data;
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = data.path;
  GameManager::startLevel = GetParam();
  HeadlessDevice device;
  BotFinger finger(device);
  Game game(settings, finger);
  Autoplay bot(finger);
  for (long i = 0; i < WARM_UP_FRAMES; ++i) {
    bot.BeforeFrame();
    game.Frame();
  }

  std::vector<long> framesThatAllocated;
  framesThatAllocated.reserve(MEASURED_FRAMES);
  std::uint64_t allocations = 0;
  long framesOfPlay = 0;
  for (long i = 0; i < MEASURED_FRAMES; ++i) {
    const bool playingBefore = Playing();
    const std::uint64_t before = AllocationCount();
    bot.BeforeFrame();
    game.Frame();
    if (!playingBefore || !Playing()) continue;
    ++framesOfPlay;
    if (const std::uint64_t made = AllocationCount() - before) {
      allocations += made;
      framesThatAllocated.push_back(WARM_UP_FRAMES + i);
    }
  }
  EXPECT_GT(framesOfPlay, MEASURED_FRAMES / 2) << "the bot kept its runs going";
  EXPECT_EQ(0u, allocations) << "in " << framesThatAllocated.size() << " frames, the first of them frame "
                             << (framesThatAllocated.empty() ? -1 : framesThatAllocated.front());
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyPlayAllocationTest, testing::Values(1, 50, 200),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace vel
