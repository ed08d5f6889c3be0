#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "FrameFixture.h"

namespace vel {
namespace {

TEST(ClockTest, HeadlessClockMovesWithFramesAndWhenTold) {
  test::ResetEngineState();
  {
    HeadlessDevice device(0.5, 1000.0);
    Engine engine(device);
    EXPECT_DOUBLE_EQ(1000.0, UtcClock::NowSeconds());
    engine.Frame();
    engine.Frame();
    EXPECT_DOUBLE_EQ(1001.0, UtcClock::NowSeconds());
    device.AdvanceClock(86400);
    EXPECT_DOUBLE_EQ(87401.0, UtcClock::NowSeconds());
    EXPECT_DOUBLE_EQ(87401.0, device.ClockNow());
  }
  // Without a headless device the wall clock answers again.
  const double wall =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(wall, UtcClock::NowSeconds(), 60.0);
  test::ResetEngineState();
}

}  // namespace
}  // namespace vel
