/*
 * Measures a clip's loudness with libebur128 and scales the clip in place to the level its
 * category asks for. LevelTo measures, applies a gain and limits in turn, and repeats because
 * limiting changes the loudness the gain has just set.
 */
#include "art/sound/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vel::sound {

namespace {

constexpr double GATING_BLOCK = 0.4;
// The limiter costs a little loudness; further passes win it back.
constexpr int LEVELING_PASSES = 4;

struct MeterRelease {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

}  // namespace

double IntegratedLoudness(const synth::Buffer& samples) {
  const std::unique_ptr<ebur128_state, MeterRelease> meter(ebur128_init(1, synth::RATE, EBUR128_MODE_I));
  if (!meter) return -HUGE_VAL;
  ebur128_add_frames_float(meter.get(), samples.data(), samples.size());
  const std::size_t block = synth::Samples(GATING_BLOCK);
  if (samples.size() < block) {
    const synth::Buffer rest(block - samples.size(), 0.0f);
    ebur128_add_frames_float(meter.get(), rest.data(), rest.size());
  }
  double loudness = -HUGE_VAL;
  if (ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS) return -HUGE_VAL;
  return loudness;
}

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

void LevelTo(synth::Buffer& samples, SoundCategory category, ClipShape shape) {
  const float ceiling = DecibelsToGain(SoundLevels::SAMPLE_PEAK_CEILING);
  const float target = SoundLevels::LoudnessOf(category);
  for (int pass = 0; pass < LEVELING_PASSES; ++pass) {
    const double loudness = IntegratedLoudness(samples);
    // Silence measures as minus infinity, which would give an infinite gain, so such a clip is
    // left untouched.
    if (!std::isfinite(loudness)) return;
    float gain = DecibelsToGain(target - static_cast<float>(loudness));
    // The cap keeps a loop's peak at or under the ceiling, even if that leaves it quieter than its
    // target: with a ceiling of 0.9 and a peak of 0.6, the gain is at most 1.5.
    if (shape == ClipShape::LOOP) gain = std::min(gain, ceiling / synth::Peak(samples));
    for (float& x : samples) x *= gain;
    if (shape == ClipShape::LOOP || synth::Peak(samples) <= ceiling) return;
    synth::Limit(samples, ceiling);
  }
}

}  // namespace vel::sound
