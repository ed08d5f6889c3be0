#pragma once

namespace vel {

// Robert Penner's easing curves; SHAKE wobbles and comes back to the start.
enum class Ease {
  LINEAR,
  OUT_QUAD,
  IN_QUAD,
  IN_OUT_QUAD,
  OUT_SINE,
  IN_OUT_SINE,
  OUT_BOUNCE,
  IN_BACK,
  OUT_BACK,
  SHAKE
};

// Eased progress for t in [0, 1]: 0 at the start, 1 at the end (SHAKE ends at 0).
float Evaluate(Ease ease, float t);

}  // namespace vel
