#include "art/sound/SoundRecipes.h"

#include <array>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// White noise of a loop's length through a filter that wraps around the loop.
Buffer LoopedNoise(double length, std::uint32_t seed, Biquad filter) {
  Buffer out = Silence(length);
  Noise noise(seed);
  for (float& x : out) x = noise.Next();
  filter.ProcessLoop(out);
  return out;
}

// Scales by 1 + depth * sin(cycles * 2 pi * u) over the loop, u from 0 to 1:
// whole cycles, so the loop's ends still meet.
void Swell(Buffer& buffer, int cycles, float depth, double phase = 0) {
  const double n = static_cast<double>(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i)
    buffer[i] *= 1.0f + depth * Sine(cycles * static_cast<double>(i) / n + phase);
}

const std::vector<Partial> ENGINE{{1, 1}, {2, 0.55f}, {3, 0.35f}, {4, 0.22f}, {6, 0.12f}};

}  // namespace

Buffer Traffic() {
  // A street a little way off: a rumbling bed with cars passing now and then.
  constexpr double LENGTH = 8.0;
  Buffer out = LoopedNoise(LENGTH, 101, Biquad(K::LOWPASS, 150, 0.7f));
  Swell(out, 2, 0.2f);
  Buffer hiss = LoopedNoise(LENGTH, 102, Biquad(K::BANDPASS, 1100, 0.5f));
  Swell(hiss, 2, 0.3f, 0.25);
  MixInto(out, hiss, 0, 0.35f);

  struct Pass {
    double start, length;
    float engine, gain;
  };
  constexpr std::array<Pass, 5> passes{{{0.2, 2.6, 92, 1},
                                        {1.9, 2.2, 118, 0.8f},
                                        {3.6, 2.8, 76, 1.1f},
                                        {5.1, 1.8, 185, 0.6f},    // a scooter
                                        {6.4, 2.6, 104, 0.9f}}};  // runs over the end into the start
  std::uint32_t seed = 110;
  for (const Pass& p : passes) {
    const auto half = static_cast<float>(p.length / 2);
    // Pitch drops as the car goes by.
    Add(out,
        Tone{.start = p.start,
             .length = p.length,
             .frequency = p.engine * 1.05f,
             .frequencyEnd = p.engine * 0.93f,
             .gain = 0.09f * p.gain,
             .attack = half,
             .release = half,
             .partials = ENGINE},
        true);
    Add(out,
        NoiseBurst{.start = p.start,
                   .length = p.length,
                   .gain = 0.9f * p.gain,
                   .attack = half,
                   .release = half,
                   .filter = K::BANDPASS,
                   .frequency = 900,
                   .frequencyEnd = 600,
                   .q = 0.8f,
                   .seed = ++seed},
        true);
  }
  Normalize(out, 0.8f);
  return out;
}

Buffer DroneBuzz() {
  // Four small rotors: a buzzing tone pulsing at the blade rate, with air noise.
  constexpr double LENGTH = 1.0;
  Buffer out = Silence(LENGTH);
  std::vector<Partial> buzz;
  for (int h = 1; h <= 14; ++h) buzz.push_back({static_cast<float>(h), 1.0f / static_cast<float>(h)});
  Add(out,
      Tone{.length = LENGTH, .frequency = 140, .gain = 0.5f, .attack = 0, .release = 0, .partials = buzz});
  Add(out,
      Tone{.length = LENGTH, .frequency = 212, .gain = 0.2f, .attack = 0, .release = 0, .partials = buzz});
  Buffer air = LoopedNoise(LENGTH, 120, Biquad(K::BANDPASS, 2200, 0.8f));
  MixInto(out, air, 0, 0.6f);
  Swell(out, 28, 0.35f);
  Normalize(out, 0.75f);
  return out;
}

Buffer FireCrackle() {
  // A flame: a soft roar that breathes on several slow, unrelated swells, and
  // crackles that come in clusters at random moments, as wood pops in bursts;
  // now and then a lone louder snap.
  constexpr double LENGTH = 7.0;
  Buffer out = LoopedNoise(LENGTH, 130, Biquad(K::LOWPASS, 450, 0.8f));
  Swell(out, 3, 0.18f);
  Swell(out, 5, 0.12f, 0.3);
  Swell(out, 11, 0.08f, 0.7);
  Buffer hiss = LoopedNoise(LENGTH, 131, Biquad(K::HIGHPASS, 3500, 0.7f));
  Swell(hiss, 4, 0.4f, 0.15);
  MixInto(out, hiss, 0, 0.12f);

  Noise place(132);
  std::uint32_t seed = 140;
  auto crackle = [&](double start, float loud) {
    Add(out,
        NoiseBurst{.start = start,
                   .length = 0.012,
                   .gain = 1.5f * loud,
                   .attack = 0.0003f,
                   .decay = 0.0025f,
                   .release = 0.002f,
                   .filter = K::HIGHPASS,
                   .frequency = 1500 + 3000 * place.Unit(),
                   .seed = ++seed},
        true);
  };
  // Clusters at random gaps, a few to a dozen crackles each; the times wrap
  // round the loop's end.
  double at = 0;
  while (true) {
    at += 0.15 + 0.9 * place.Unit() * place.Unit();
    if (at >= LENGTH) break;
    const int count = 2 + static_cast<int>(10 * place.Unit() * place.Unit());
    const float clusterLoud = 0.35f + 0.6f * place.Unit();
    double t = at;
    for (int i = 0; i < count; ++i) {
      crackle(t, clusterLoud * (0.5f + 0.5f * place.Unit()));
      t += 0.006 + 0.05 * place.Unit() * place.Unit();
    }
  }
  for (int i = 0; i < 6; ++i) crackle(LENGTH * place.Unit(), 1.2f);
  Normalize(out, 0.75f);
  return out;
}

}  // namespace vel::sound
