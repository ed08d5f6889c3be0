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
  static void SetSource(std::function<double()> source);
  static void UseSystemClock();

 private:
  static inline std::function<double()> source;
};

}  // namespace vel
