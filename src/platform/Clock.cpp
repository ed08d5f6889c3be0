#include "platform/Clock.h"

#include <chrono>

namespace vel {

double UtcClock::NowSeconds() { return source ? source() : SystemSeconds(); }

double UtcClock::SystemSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void UtcClock::SetSource(std::function<double()> newSource) { source = std::move(newSource); }

void UtcClock::UseSystemClock() { source = nullptr; }

void UtcClock::StartAt(double unixSeconds) {
  using namespace std::chrono;
  // A steady clock, so a change of the machine's time does not jump the run's.
  const steady_clock::time_point start = steady_clock::now();
  source = [unixSeconds, start] {
    return unixSeconds + duration<double>(steady_clock::now() - start).count();
  };
}

}  // namespace vel
