/*
 * Checks the clock while a headless device drives it, while it follows the machine, and after it
 * was started at a given time. The source of time is shared by the whole process, so each test
 * puts it back before it ends.
 */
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
    // Two frames of 0.5 s take 1000 to 1001. AdvanceClock then adds 86400 without a frame, which
    // gives 87401.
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
  // The device went out of scope above, which hands the clock back. The 60 seconds leave room for
  // a slow machine.
  EXPECT_NEAR(wall, UtcClock::NowSeconds(), 60.0);
  test::ResetEngineState();
}

TEST(ClockTest, HeadlessClockStartsAtTheMachinesTimeUnlessGivenOne) {
  test::ResetEngineState();
  const double wall = UtcClock::SystemSeconds();
  {
    HeadlessDevice device;
    EXPECT_NEAR(wall, UtcClock::NowSeconds(), 60.0)
        << "a headless run on a real data folder stores real dates";
    Engine engine(device);
    engine.Frame();
    EXPECT_NEAR(wall + 1.0 / 60.0, UtcClock::NowSeconds(), 60.0);
  }
  {
    HeadlessDevice device(1.0 / 60.0, 1767225600.0);
    EXPECT_DOUBLE_EQ(1767225600.0, UtcClock::NowSeconds());
  }
  test::ResetEngineState();
}

TEST(ClockTest, AClockStartedAtATimeMovesOnFromIt) {
  // No device here: real time carries the clock on from the given value.
  UtcClock::StartAt(1767225600.0);
  const double first = UtcClock::NowSeconds();
  const double second = UtcClock::NowSeconds();
  EXPECT_GE(first, 1767225600.0);
  EXPECT_LT(first, 1767225600.0 + 60.0);
  EXPECT_GE(second, first) << "real time only moves on";
  UtcClock::UseSystemClock();
  EXPECT_NEAR(UtcClock::SystemSeconds(), UtcClock::NowSeconds(), 60.0);
}

}  // namespace
}  // namespace vel
