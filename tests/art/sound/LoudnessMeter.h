#pragma once
#include <ebur128.h>

#include <cmath>
#include <vector>

namespace vel::test {

// A clip measured as EBU R128 asks, apart from the game's own leveling: its
// integrated loudness (a clip shorter than one 400 ms block counts as that
// block, silence after it) and its true peak, both in decibels.
struct Loudness {
  double integrated = -HUGE_VAL;
  double truePeak = -HUGE_VAL;
};

inline Loudness Measure(const std::vector<float>& samples, int rate) {
  ebur128_state* meter =
      ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
  Loudness result;
  if (!meter) return result;
  std::vector<float> padded = samples;
  if (padded.size() < static_cast<std::size_t>(rate * 0.4))
    padded.resize(static_cast<std::size_t>(rate * 0.4), 0.0f);
  ebur128_add_frames_float(meter, padded.data(), padded.size());
  double peak = 0;
  ebur128_loudness_global(meter, &result.integrated);
  ebur128_true_peak(meter, 0, &peak);
  result.truePeak = 20 * std::log10(peak);
  ebur128_destroy(&meter);
  return result;
}

}  // namespace vel::test
