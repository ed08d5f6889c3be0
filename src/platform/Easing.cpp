/*
 * Maps linear progress to eased progress, one formula per curve; t is not clamped, so callers keep
 * it in [0, 1].
 */
#include <cmath>
#include <numbers>

#include "platform/Easing.h"

namespace vel {

namespace {
// How far the BACK curves overshoot: at t = 0.5 IN_BACK gives about -0.088 and OUT_BACK about
// 1.088.
constexpr float BACK = 1.70158f;

// Four parabolas that meet at 1, since 7.5625 is 2.75 squared. Each later piece shifts t to its
// own low point, and these rise from 0.75 to 0.984375.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::LINEAR:
      return t;
    case Ease::IN_QUAD:
      return t * t;
    case Ease::OUT_QUAD:
      return -t * (t - 2.0f);
    case Ease::IN_OUT_QUAD:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OUT_SINE:
      return std::sin(0.5f * pi * t);
    case Ease::IN_OUT_SINE:
      return -0.5f * (std::cos(pi * t) - 1.0f);
    case Ease::OUT_BOUNCE:
      return OutBounce(t);
    case Ease::IN_BACK:
      return t * t * ((BACK + 1.0f) * t - BACK);
    case Ease::OUT_BACK: {
      const float u = t - 1.0f;
      return u * u * ((BACK + 1.0f) * u + BACK) + 1.0f;
    }
    case Ease::SHAKE:
      // One full swing out to +1 and -1, ending where it started.
      return std::sin(2.0f * pi * t);
  }
  // Reached only by a value outside the enum, which eases linearly.
  return t;
}

}  // namespace vel
