/*
 * Measures the gaps between frame starts and, once their median proves too short, keeps a deadline
 * for each next frame. The pacer only computes that time; SleepUntil does the waiting, on a clock
 * passed in.
 */
#include "platform/FramePacer.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace vel {

FramePacer::FramePacer(double targetSeconds) : target(targetSeconds) {}

// With a target of 10 ms and a deadline of 100, a start at 105 gives 110, but one at 111 gives
// 121.
void FramePacer::FrameStarted(double now, bool pacedWait) {
  if (waitsItself) {
    // A frame that ran over by more than a whole frame starts a new schedule
    // instead of being made up for with a burst.
    deadline = now > deadline + target ? now + target : deadline + target;
  } else if (pacedWait && lastStart >= 0) {
    Judge(now - lastStart);
    if (waitsItself) deadline = now + target;
  }
  // -1 keeps the gap that began with an idle wait from being judged.
  lastStart = pacedWait ? now : -1;
}

void FramePacer::Judge(double interval) {
  if (skipped < SKIPPED_FRAMES) {
    ++skipped;
    return;
  }
  intervals[judged++] = interval;
  if (judged < JUDGED_FRAMES) return;
  judged = 0;
  std::array<double, JUDGED_FRAMES> sorted = intervals;
  std::nth_element(sorted.begin(), sorted.begin() + JUDGED_FRAMES / 2, sorted.end());
  // For a 16 ms target the limit is 12.8 ms. Once true this stays true, as FrameStarted then stops
  // judging.
  waitsItself = sorted[JUDGED_FRAMES / 2] < FAST_SHARE * target;
}

void SleepUntil(double deadline, WaitClock& clock) {
  const double sleepUntil = deadline - SLEEP_MARGIN_SECONDS;
  const double now = clock.Now();
  // A deadline already past returns at once, with neither sleep nor yield.
  if (now < sleepUntil) clock.Sleep(sleepUntil - now);
  while (clock.Now() < deadline) clock.Yield();
}

namespace {

class SteadyWaitClock : public WaitClock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  void Yield() override { sched_yield(); }
};

}  // namespace

WaitClock& SystemWaitClock() {
  static SteadyWaitClock clock;
  return clock;
}

}  // namespace vel
