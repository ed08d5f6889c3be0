#include "platform/Clock.h"

#include <chrono>

namespace vel {

double UtcClock::NowSeconds() {
  if (source) return source();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void UtcClock::SetSource(std::function<double()> newSource) { source = std::move(newSource); }

void UtcClock::UseSystemClock() { source = nullptr; }

}  // namespace vel
