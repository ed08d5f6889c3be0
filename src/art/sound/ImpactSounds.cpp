/*
 * Renders the one-shot hit and movement sounds by layering or filtering samples in a buffer of
 * fixed length. Each recipe starts from Silence and ends in Finish, which fades the edges and
 * scales the peak. Because of that last scaling, a layer's gain counts only against the other
 * layers of the same sound. Noise seeds are fixed, so a call with the same argument gives the same
 * samples, and variant arguments are clamped to 0 to 2 before they index the tables.
 */
#include "art/sound/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// A low body blow: a sine falling in pitch.
Tone Thump(double start, float from, float to, float gain, float decay, double length) {
  // The pitch falls by equal ratios over length, not by equal hertz: 95 to 32 Hz passes about 55
  // Hz halfway. The 2 ms attack softens the onset so that it does not click.
  return Tone{.start = start,
              .length = length,
              .frequency = from,
              .frequencyEnd = to,
              .gain = gain,
              .attack = 0.002f,
              .decay = decay,
              .partials = {{1, 1}, {2, 0.15f}}};
}

}  // namespace

Buffer Explosion() {
  Buffer out = Silence(1.1);
  Add(out, Thump(0, 95, 32, 1, 0.22f, 0.9));
  Add(out, NoiseBurst{.length = 1.05,
                      .gain = 1.4f,
                      .attack = 0.003f,
                      .decay = 0.22f,
                      .release = 0.2f,
                      .filter = K::LOWPASS,
                      .frequency = 5000,
                      .frequencyEnd = 250,
                      .q = 0.8f,
                      .seed = 91});
  Add(out, NoiseBurst{.start = 0.04,
                      .length = 0.5,
                      .gain = 0.5f,
                      .attack = 0.01f,
                      .decay = 0.12f,
                      .filter = K::BANDPASS,
                      .frequency = 2200,
                      .frequencyEnd = 700,
                      .q = 1.2f,
                      .seed = 92});
  return Finish(std::move(out), 0.85f, 0.1);
}

Buffer HitGround() {
  Buffer out = Silence(0.4);
  Add(out, Thump(0, 120, 45, 1, 0.08f, 0.38));
  Add(out, NoiseBurst{.length = 0.12,
                      .gain = 0.6f,
                      .attack = 0.001f,
                      .decay = 0.03f,
                      .filter = K::LOWPASS,
                      .frequency = 900,
                      .frequencyEnd = 300,
                      .seed = 21});
  return Finish(std::move(out), 0.85f, 0.03);
}

Buffer CarHit(int variant) {
  // A crunch of metal: broadband noise, a clang of inharmonic partials, a thump.
  constexpr std::array<float, 3> clang{410, 330, 520};
  constexpr std::array<float, 3> body{85, 70, 100};
  const auto v = static_cast<std::size_t>(std::clamp(variant, 0, 2));
  Buffer out = Silence(0.7);
  // The variants differ in pitch, noise decay, settle time and seed. Variant 2 drops from 100 to
  // 50 Hz, its crunch decays over 0.11 s, and its second crunch starts at 0.15 s.
  Add(out, Thump(0, body[v], body[v] * 0.5f, 0.9f, 0.09f, 0.4));
  Add(out, NoiseBurst{.length = 0.5,
                      .gain = 1.2f,
                      .attack = 0.001f,
                      .decay = 0.07f + 0.02f * v,
                      .filter = K::LOWPASS,
                      .frequency = 7000,
                      .frequencyEnd = 1200,
                      .q = 0.7f,
                      .seed = 31 + static_cast<std::uint32_t>(v)});
  Add(out, Tone{.start = 0.005,
                .length = 0.6,
                .frequency = clang[v],
                .gain = 0.35f,
                .attack = 0.001f,
                .decay = 0.11f,
                .release = 0.05f,
                .partials = {{1, 1}, {2.76f, 0.7f}, {5.4f, 0.45f}, {8.93f, 0.25f}}});
  // A second, smaller crunch as the car settles.
  Add(out, NoiseBurst{.start = 0.09 + 0.03 * v,
                      .length = 0.2,
                      .gain = 0.45f,
                      .attack = 0.001f,
                      .decay = 0.04f,
                      .filter = K::BANDPASS,
                      .frequency = 2500,
                      .q = 0.9f,
                      .seed = 41 + static_cast<std::uint32_t>(v)});
  return Finish(std::move(out), 0.85f, 0.06);
}

Buffer Splash() {
  Buffer out = Silence(1.0);
  Add(out, Thump(0, 220, 70, 0.6f, 0.07f, 0.3));
  Add(out, NoiseBurst{.length = 0.8,
                      .gain = 1.3f,
                      .attack = 0.004f,
                      .decay = 0.16f,
                      .release = 0.15f,
                      .filter = K::BANDPASS,
                      .frequency = 2400,
                      .frequencyEnd = 900,
                      .q = 0.6f,
                      .seed = 51});
  // Bubbles: short rising chirps after the plunge.
  Noise place(52);
  // Each bubble takes two draws from place, first start and then pitch, so adding or reordering
  // draws changes the bubbles that follow. A draw of 0.5 starts one at 0.38 s with gain 0.25 *
  // 0.62 = 0.155: later bubbles are quieter.
  for (int i = 0; i < 10; ++i) {
    const double start = 0.08 + 0.6 * place.Unit();
    const float pitch = 500 + 900 * place.Unit();
    Add(out, Tone{.start = start,
                  .length = 0.04,
                  .frequency = pitch,
                  .frequencyEnd = pitch * 1.8f,
                  .gain = 0.25f * (1.0f - static_cast<float>(start)),
                  .attack = 0.002f,
                  .decay = 0.012f});
  }
  return Finish(std::move(out), 0.8f, 0.1);
}

Buffer BridgeCreak(int variant) {
  // Stick-slip: a train of small impulses, its rate wandering, ringing a few
  // wooden resonances.
  constexpr std::array<double, 3> lengths{0.75, 0.9, 0.65};
  constexpr std::array<float, 3> rates{55, 40, 70};
  const auto v = static_cast<std::size_t>(std::clamp(variant, 0, 2));
  const double length = lengths[v];
  Buffer excitation = Silence(length);
  Noise jitter(61 + static_cast<std::uint32_t>(v));
  double t = 0.02;
  // t moves from impulse to impulse by the inverse of the current rate, which has to stay positive
  // for the loop to end. The term 4u(1 - u) is 1 at mid-length, so before jitter variant 0 goes
  // from about 55 impulses a second near the ends to 99 in the middle.
  while (t < length - 0.02) {
    const double u = t / length;
    const float rate =
        rates[v] * static_cast<float>(1.0 + 0.8 * u * (1 - u) * 4) * (0.85f + 0.3f * jitter.Unit());
    const auto i = Samples(t);
    if (i < excitation.size()) excitation[i] = 1;
    t += 1.0 / rate;
  }
  // Shaping the impulses before they reach the filters leaves the ringing after each one
  // untouched. A decay of 0 holds the level between the rise and the 0.25 s release.
  Envelope swell(length, 0.12f, 0, 0.25f);
  for (float& x : excitation) x *= swell.Next();
  Buffer out = Silence(length);
  constexpr std::array<float, 3> formants{480, 1150, 2350};
  constexpr std::array<float, 3> gains{1, 0.6f, 0.3f};
  for (std::size_t f = 0; f < formants.size(); ++f) {
    // Each resonance has its own filter memory and reads the same excitation, so the three add in
    // parallel. Variant 2 raises them by 14 percent, 480 Hz to about 547.
    Biquad resonance(K::BANDPASS, formants[f] * (1.0f + 0.07f * static_cast<float>(v)), 9);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += resonance.Process(excitation[i]) * gains[f];
  }
  return Finish(std::move(out), 0.7f, 0.05);
}

Buffer Woosh(int variant) {
  // Air rushing past: noise through a band that rises and falls as it swells
  // and fades.
  constexpr std::array<double, 3> lengths{0.45, 0.55, 0.4};
  constexpr std::array<float, 3> peaks{2600, 1900, 3200};
  constexpr double LOW = 350;
  const auto v = static_cast<std::size_t>(std::clamp(variant, 0, 2));
  Buffer out = Silence(lengths[v]);
  Biquad band(K::BANDPASS, LOW, 1.4f);
  Noise noise(71 + static_cast<std::uint32_t>(v));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(out.size());
    const double swell = std::sin(std::numbers::pi * u);
    // The band moves by equal ratios: at u = 1/6 swell is 0.5, so variant 0 sits near 954 Hz, the
    // geometric mean of 350 and 2600, at gain 0.25. Set keeps the filter's memory, so retuning
    // every 16 samples does not restart it.
    if (i % 16 == 0) band.Set(static_cast<float>(LOW * std::pow(peaks[v] / LOW, swell)), 1.4f);
    out[i] = band.Process(noise.Next()) * static_cast<float>(swell * swell);
  }
  return Finish(std::move(out), 0.7f, 0.01);
}

}  // namespace vel::sound
