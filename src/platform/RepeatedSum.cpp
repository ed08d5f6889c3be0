#include "platform/RepeatedSum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

namespace vel {

namespace {

// Sums of units are worked out in a type wide enough to hold them exactly:
// double for float (24-bit significands), the x87 long double (64 bits) for
// double (53 bits).
template <class T>
struct Wider;
template <>
struct Wider<float> {
  using Type = double;
};
template <>
struct Wider<double> {
  using Type = long double;
};
static_assert(std::numeric_limits<long double>::digits >= 64, "long double must hold 64-bit sums");

// The exponent of the lowest bit set in v (finite, not zero).
template <class T>
int LowestBit(T v) {
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  constexpr int FRACTION = std::numeric_limits<T>::digits - 1;
  constexpr int BIAS = std::numeric_limits<T>::max_exponent - 1;
  const auto bits = std::bit_cast<Bits>(v);
  const int biased = static_cast<int>((bits >> FRACTION) & ((Bits{1} << (sizeof(T) * 8 - 1 - FRACTION)) - 1));
  const Bits fraction = bits & ((Bits{1} << FRACTION) - 1);
  const Bits significand = biased == 0 ? fraction : fraction | (Bits{1} << FRACTION);
  return std::max(biased, 1) - BIAS - FRACTION + std::countr_zero(significand);
}

// 2^exponent, for exponents of normal doubles.
double PowerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// When every sum on the way is a whole number of x's and step's lowest bit
// and none outgrows the significand, no addition rounds: the answer is the
// exact one. Clocks adding frame times mostly stay in this case.
template <class T>
bool AddsExactly(T x, T step, std::int64_t count, T& sum) {
  using W = typename Wider<T>::Type;
  if (x == T(0) || count >= (std::int64_t{1} << 20)) return false;
  const int top = std::min(LowestBit(x), LowestBit(step)) + std::numeric_limits<T>::digits - 1;
  if (top < -1000 || top > 1000) return false;
  // Below the limit, whole numbers of the lowest bit are exact in T, and so
  // in W; a product or sum that is not rounds to at least the limit.
  const W limit = PowerOfTwo(top);
  const W steps = static_cast<W>(count) * static_cast<W>(step);
  const W exact = static_cast<W>(x) + steps;
  if (!(std::fabs(static_cast<W>(x)) < limit && std::fabs(steps) < limit && std::fabs(exact) < limit))
    return false;
  sum = static_cast<T>(exact);
  return true;
}

// The exponent frexp gives a normal v: v = f * 2^exponent, f in [0.5, 1).
template <class T>
int FrexpExponent(T v) {
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  constexpr int FRACTION = std::numeric_limits<T>::digits - 1;
  constexpr int BIAS = std::numeric_limits<T>::max_exponent - 1;
  const auto biased = static_cast<int>(std::bit_cast<Bits>(std::fabs(v)) >> FRACTION);
  return biased - BIAS + 1;
}

template <class T>
T Repeat(T x, T step, std::int64_t count) {
  using W = typename Wider<T>::Type;
  constexpr int DIGITS = std::numeric_limits<T>::digits;
  // Within the binade [2^e, 2^(e+1)) every value is a whole number of units
  // 2^(e-DIGITS+1), from 2^(DIGITS-1) to 2^DIGITS units.
  constexpr W binadeLow = static_cast<W>(std::uint64_t{1} << (DIGITS - 1));
  constexpr W binadeHigh = static_cast<W>(std::uint64_t{1} << DIGITS);
  constexpr T smallest = std::numeric_limits<T>::min() * static_cast<T>(std::uint64_t{1} << DIGITS);

  // How many additions from `units` (a magnitude within the binade, in units)
  // by `move` units a step, whose exact sums `units + j*move + exact` all stay
  // within the binade, so that each one rounds to `units + (j+1)*move`.
  auto stepsInBinade = [&](W units, W exact, W move) -> std::int64_t {
    auto fits = [&](W j) {
      const W start = units + j * move;
      const W sum = start + exact;
      return start >= binadeLow && start < binadeHigh && sum >= binadeLow && sum < binadeHigh;
    };
    if (!fits(0)) return 0;
    const W room = move > 0 ? (binadeHigh - units - std::max(exact, move)) / move
                            : (units + std::min(exact, move) - binadeLow) / -move;
    W last = std::max(W(0), std::floor(room));
    // The division may round; the integer sums above are exact, so settle on them.
    while (last > 0 && !fits(last)) last -= 1;
    while (fits(last + 1)) last += 1;
    return static_cast<std::int64_t>(last) + 1;
  };

  // Zero steps change x once at most (the sign of a zero), infinities stay.
  if (step == T(0) || !std::isfinite(x) || !std::isfinite(step)) return count > 0 ? x + step : x;
  if (count == 1) return x + step;  // the common case: a frame behind
  if (T sum; count > 1 && AddsExactly(x, step, count, sum)) return sum;
  while (count > 0) {
    const T magnitude = std::fabs(x);
    // Near zero, below the normal range or for a step larger than x itself,
    // the binades pass by faster than the steps: add one by one.
    if (magnitude < smallest || magnitude < T(2) * std::fabs(step)) {
      x += step;
      --count;
      continue;
    }
    // magnitude = f * 2^exponent, f in [0.5, 1); it is normal, so the unit is too.
    const int exponent = FrexpExponent(magnitude);
    const W unit = PowerOfTwo(exponent - DIGITS);
    const W sign = x < 0 ? W(-1) : W(1);
    const W units = static_cast<W>(magnitude) / unit;
    // The step seen from the magnitude's side, in units; exact, since the unit is a power of two.
    const W exact = sign * static_cast<W>(step) / unit;
    const W rounded = std::rint(exact);
    if (std::fabs(exact - std::trunc(exact)) == W(0.5)) {
      // A tie rounds to even, which depends on x itself: add one by one.
      x += step;
      --count;
      continue;
    }
    if (rounded == W(0)) return x;  // every addition rounds back to x
    const std::int64_t steps = std::min(count, stepsInBinade(units, exact, rounded));
    if (steps == 0) {
      x += step;
      --count;
      continue;
    }
    x = static_cast<T>(sign * (units + static_cast<W>(steps) * rounded) * unit);
    count -= steps;
  }
  return x;
}

}  // namespace

float AddRepeatedly(float x, float step, std::int64_t count) { return Repeat(x, step, count); }

double AddRepeatedly(double x, double step, std::int64_t count) { return Repeat(x, step, count); }

glm::vec3 AddRepeatedly(glm::vec3 x, glm::vec3 step, std::int64_t count) {
  return {AddRepeatedly(x.x, step.x, count), AddRepeatedly(x.y, step.y, count),
          AddRepeatedly(x.z, step.z, count)};
}

}  // namespace vel
