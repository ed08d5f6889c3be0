#pragma once
#include <cstdint>
#include <functional>

namespace vel {

// The one place that reads the wall clock. The headless device replaces the
// source with a settable clock so tests can move time on.
class UtcClock {
 public:
  // Seconds since 1970-01-01 00:00:00 UTC, with fractions.
  static double NowSeconds();
  // What the machine's clock says, whatever the source.
  static double SystemSeconds();
  static void SetSource(std::function<double()> source);
  static void UseSystemClock();
  // From now on the clock reads unixSeconds and moves on with real time, so
  // a run can be started on the same date twice.
  static void StartAt(double unixSeconds);

 private:
  static inline std::function<double()> source;
};

}  // namespace vel
