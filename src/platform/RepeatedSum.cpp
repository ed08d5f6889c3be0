#include "platform/RepeatedSum.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vel {

namespace {

// Float significands hold 24 bits: within the binade [2^e, 2^(e+1)) every
// value is a whole number of units 2^(e-23), from 2^23 to 2^24 units.
constexpr double BINADE_LOW = 8388608.0;    // 2^23
constexpr double BINADE_HIGH = 16777216.0;  // 2^24

// How many additions from `units` (a magnitude within the binade, in units)
// by `move` units a step, whose exact sums `units + j*move + exact` all stay
// within the binade, so that each one rounds to `units + (j+1)*move`.
std::int64_t StepsInBinade(double units, double exact, double move) {
  // j runs while low <= units + j*move + exact < high and the start itself is inside.
  auto fits = [&](double j) {
    const double start = units + j * move;
    const double sum = start + exact;
    return start >= BINADE_LOW && start < BINADE_HIGH && sum >= BINADE_LOW && sum < BINADE_HIGH;
  };
  if (!fits(0)) return 0;
  const double room = move > 0 ? (BINADE_HIGH - units - std::max(exact, move)) / move
                               : (units + std::min(exact, move) - BINADE_LOW) / -move;
  double last = std::max(0.0, std::floor(room));
  // The division may round; the integer sums above are exact, so settle on them.
  while (last > 0 && !fits(last)) last -= 1;
  while (fits(last + 1)) last += 1;
  return static_cast<std::int64_t>(last) + 1;
}

}  // namespace

float AddRepeatedly(float x, float step, std::int64_t count) {
  // Zero steps change x once at most (the sign of a zero), infinities stay.
  if (step == 0.0f || !std::isfinite(x) || !std::isfinite(step)) return count > 0 ? x + step : x;
  if (count == 1) return x + step;  // the common case: a frame behind
  while (count > 0) {
    const float magnitude = std::fabs(x);
    // Near zero, below the normal range or for a step larger than x itself,
    // the binades pass by faster than the steps: add one by one.
    if (magnitude < FLT_MIN * 16777216.0f || magnitude < 2.0f * std::fabs(step)) {
      x += step;
      --count;
      continue;
    }
    int exponent = 0;
    std::frexp(magnitude, &exponent);  // magnitude = f * 2^exponent, f in [0.5, 1)
    const double unit = std::ldexp(1.0, exponent - 24);
    const double sign = x < 0 ? -1.0 : 1.0;
    const double units = static_cast<double>(magnitude) / unit;
    // The step seen from the magnitude's side, in units; exact, since the unit is a power of two.
    const double exact = sign * static_cast<double>(step) / unit;
    const double rounded = std::nearbyint(exact);
    if (std::fabs(exact - std::trunc(exact)) == 0.5) {
      // A tie rounds to even, which depends on x itself: add one by one.
      x += step;
      --count;
      continue;
    }
    if (rounded == 0.0) return x;  // every addition rounds back to x
    const std::int64_t steps = std::min(count, StepsInBinade(units, exact, rounded));
    if (steps == 0) {
      x += step;
      --count;
      continue;
    }
    x = static_cast<float>(sign * (units + static_cast<double>(steps) * rounded) * unit);
    count -= steps;
  }
  return x;
}

glm::vec3 AddRepeatedly(glm::vec3 x, glm::vec3 step, std::int64_t count) {
  return {AddRepeatedly(x.x, step.x, count), AddRepeatedly(x.y, step.y, count),
          AddRepeatedly(x.z, step.z, count)};
}

}  // namespace vel
