#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

constexpr double TARGET = 1.0 / 60.0;

// Starts frames the given seconds apart and says whether the pacer then waits.
bool WaitsAfter(FramePacer& pacer, double& now, double interval, int frames, bool pacedWait = true) {
  for (int i = 0; i < frames; ++i) {
    now += interval;
    pacer.FrameStarted(now, pacedWait);
  }
  return pacer.WaitsItself();
}

TEST(FramePacerTest, WaitsItselfOnlyWhereFramesComeMuchFasterThanTheTarget) {
  struct Case {
    const char* name;
    double interval;
    bool waits;
  };
  const Case cases[] = {
      {"a swap held to a 60 Hz display", TARGET, false},
      {"a swap held to a 50 Hz display", 1.0 / 50.0, false},
      {"slow frames, nothing to wait for", 0.040, false},
      {"just under the target", 0.9 * TARGET, false},
      {"a swap that does not wait", 0.003, true},
      {"a 144 Hz display", 1.0 / 144.0, true},
  };
  const int enough = FramePacer::SKIPPED_FRAMES + static_cast<int>(FramePacer::JUDGED_FRAMES) + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramePacer pacer(TARGET);
    double now = 100;
    EXPECT_EQ(c.waits, WaitsAfter(pacer, now, c.interval, enough));
  }
}

TEST(FramePacerTest, JudgesByTheMedianAfterTheFirstFrames) {
  FramePacer pacer(TARGET);
  double now = 0;
  // The first frames of a window are often quick whatever the swap does.
  EXPECT_FALSE(WaitsAfter(pacer, now, 0.001, FramePacer::SKIPPED_FRAMES + 1));
  // A few quick frames among held ones do not make the median.
  for (int i = 0; i < 10; ++i) WaitsAfter(pacer, now, 0.001, 1);
  EXPECT_FALSE(WaitsAfter(pacer, now, TARGET, static_cast<int>(FramePacer::JUDGED_FRAMES) - 10));
  EXPECT_TRUE(WaitsAfter(pacer, now, 0.001, static_cast<int>(FramePacer::JUDGED_FRAMES)));
}

TEST(FramePacerTest, IdleWaitsAreNotJudged) {
  FramePacer pacer(TARGET);
  double now = 0;
  // Quick frames that each follow an idle window's wait prove nothing of the swap.
  EXPECT_FALSE(WaitsAfter(pacer, now, 0.001, 200, false));
  // The interval from an idle frame to the next is not judged either; two
  // paced frames in a row are.
  for (int i = 0; i < 100; ++i) {
    WaitsAfter(pacer, now, 0.1, 1, false);
    WaitsAfter(pacer, now, 0.1, 1, true);
  }
  EXPECT_FALSE(pacer.WaitsItself());
  for (int i = 0; i < 100; ++i) {
    WaitsAfter(pacer, now, 0.1, 1, false);
    WaitsAfter(pacer, now, 0.1, 1, true);
    WaitsAfter(pacer, now, 0.001, 1, true);
  }
  EXPECT_TRUE(pacer.WaitsItself());
}

TEST(FramePacerTest, DeadlinesKeepAFixedScheduleAndRestartAfterALongFrame) {
  FramePacer pacer(TARGET);
  double now = 0;
  for (int i = 0; i < 100 && !pacer.WaitsItself(); ++i) WaitsAfter(pacer, now, 0.001, 1);
  ASSERT_TRUE(pacer.WaitsItself());
  const double first = pacer.Deadline();
  EXPECT_NEAR(now + TARGET, first, 1e-12);
  // A frame that starts a little late keeps the schedule, so the rate holds on average.
  pacer.FrameStarted(first + 0.004, true);
  EXPECT_NEAR(first + TARGET, pacer.Deadline(), 1e-12);
  // One that ran over by more than a frame starts a new schedule rather than a burst.
  const double late = pacer.Deadline() + 3 * TARGET;
  pacer.FrameStarted(late, true);
  EXPECT_NEAR(late + TARGET, pacer.Deadline(), 1e-12);
}

class FakeWaitClock : public WaitClock {
 public:
  explicit FakeWaitClock(double now) : now(now) {}
  double Now() override { return now; }
  void Sleep(double seconds) override {
    log.push_back("sleep " + std::to_string(static_cast<int>(seconds * 1e6 + 0.5)));
    now += seconds + overshoot;
  }
  void Yield() override {
    ++yields;
    now += 0.0001;
  }
  double now;
  double overshoot = 0;
  int yields = 0;
  std::vector<std::string> log;
};

TEST(FramePacerTest, SleepsToJustBeforeTheDeadlineThenYieldsUntilItPasses) {
  struct Case {
    const char* name;
    double start, overshoot;
    std::vector<std::string> sleeps;
    int maxYields;
  };
  const double deadline = 10.0;
  const Case cases[] = {
      {"plenty of time", deadline - 0.010, 0, {"sleep 9000"}, 11},
      {"a sleep that overshoots by its margin", deadline - 0.010, 0.0009, {"sleep 9000"}, 2},
      {"within the margin: only yields", deadline - 0.0005, 0, {}, 6},
      {"already late: returns at once", deadline + 0.002, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWaitClock clock(c.start);
    clock.overshoot = c.overshoot;
    SleepUntil(deadline, clock);
    EXPECT_EQ(c.sleeps, clock.log);
    EXPECT_LE(clock.yields, c.maxYields);
    EXPECT_GE(clock.now, deadline) << "never returns before the deadline";
    EXPECT_LT(clock.now, std::max(deadline, c.start) + 0.0002) << "nor well after it";
  }
}

}  // namespace
}  // namespace vel
