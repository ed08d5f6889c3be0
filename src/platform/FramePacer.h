#pragma once
#include <array>
#include <cstddef>

namespace vel {

// Holds a window's frames to at most the target rate. At first the swap is
// trusted to wait for the display; frames that keep coming much faster than
// the target show it does not (a software driver, vsync off, a display above
// the target rate), and from then on the rest of each frame is waited out
// against a fixed schedule, so the rate holds on average even when a swap
// also waits for a fast display.
class FramePacer {
 public:
  explicit FramePacer(double targetSeconds);

  // A frame starts at now. pacedWait is false after an idle window's longer
  // wait, whose interval says nothing of the swap.
  void FrameStarted(double now, bool pacedWait);
  // Whether the swap has been seen not to hold frames to the target rate.
  bool WaitsItself() const { return waitsItself; }
  // When the next frame is due; only meaningful once the pacer waits itself.
  double Deadline() const { return deadline; }

  // Frames judged before deciding; the first few after start-up are skipped.
  static constexpr std::size_t JUDGED_FRAMES = 30;
  static constexpr int SKIPPED_FRAMES = 5;
  // A median interval below this share of the target means the swap does not wait.
  static constexpr double FAST_SHARE = 0.8;

 private:
  void Judge(double interval);

  double target;
  double deadline = 0;
  double lastStart = -1;
  bool waitsItself = false;
  int skipped = 0;
  std::size_t judged = 0;
  std::array<double, JUDGED_FRAMES> intervals{};
};

// What waiting needs of the machine, so a test can stand in for it.
class WaitClock {
 public:
  virtual ~WaitClock() = default;
  virtual double Now() = 0;
  virtual void Sleep(double seconds) = 0;
  virtual void Yield() = 0;
};

// The machine's monotonic clock, sleeps and yields.
WaitClock& SystemWaitClock();

// Waits until the deadline without spinning: a plain sleep to a little before
// it (a sleep may overshoot by about that much), then yields to other threads
// until it has passed.
void SleepUntil(double deadline, WaitClock& clock);
constexpr double SLEEP_MARGIN_SECONDS = 0.001;

}  // namespace vel
