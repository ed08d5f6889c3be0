#include "art/sound/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// The first three resonances of the vocal tract for a vowel, a little raised
// for a bright, cartoonish voice.
struct Vowel {
  float f1, f2, f3;
};
constexpr Vowel OO{330, 900, 2300};
constexpr Vowel OH{600, 900, 2450};
constexpr Vowel AH{800, 1200, 2550};
constexpr Vowel EH{580, 1950, 2600};
constexpr Vowel EE{300, 2400, 3100};

struct Syllable {
  double start, length;
  float pitchStart, pitchPeak, pitchEnd;  // the peak comes at a third of the way
  Vowel from, to;
};

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// The voice's source: a sawtooth (every harmonic, falling as 1/n) with its
// jump smoothed over one sample each side so it does not alias (polyBLEP).
// phase in [0, 1), step = cycles per sample.
float Saw(double phase, double step) {
  double value = 2 * phase - 1;
  if (phase < step) {
    const double x = phase / step;
    value -= x + x - x * x - 1;
  } else if (phase > 1 - step) {
    const double x = (phase - 1) / step;
    value -= x * x + x + x + 1;
  }
  return static_cast<float>(value);
}

void Sing(Buffer& out, const Syllable& s) {
  const std::size_t first = Samples(s.start);
  const std::size_t count = Samples(s.length);
  std::array<Biquad, 3> formants{Biquad(K::BANDPASS, s.from.f1, 5), Biquad(K::BANDPASS, s.from.f2, 9),
                                 Biquad(K::BANDPASS, s.from.f3, 12)};
  constexpr std::array<float, 3> formantGains{1, 0.55f, 0.3f};
  Noise breath(static_cast<std::uint32_t>(first) + 7);
  double phase = 0;
  Envelope envelope(s.length, 0.035f, 0, 0.1f);
  Biquad soften(K::LOWPASS, 4000, 0.7f);  // takes the buzz off the sawtooth's top
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(count);
    const float pitch = u < 1.0f / 3 ? Mix(s.pitchStart, s.pitchPeak, u * 3)
                                     : Mix(s.pitchPeak, s.pitchEnd, (u - 1.0f / 3) * 1.5f);
    const double t = static_cast<double>(i) / RATE;
    const double f = pitch * (1.0 + 0.015 * Sine(6.0 * t));
    if (i % 32 == 0) {
      // Vowels glide with an ease, as a mouth does.
      const float shape = u * u * (3 - 2 * u);
      formants[0].Set(Mix(s.from.f1, s.to.f1, shape), 5);
      formants[1].Set(Mix(s.from.f2, s.to.f2, shape), 9);
      formants[2].Set(Mix(s.from.f3, s.to.f3, shape), 12);
    }
    const double step = f / RATE;
    const float source = Saw(phase, step) + 0.08f * breath.Next();
    phase += step;
    if (phase >= 1) phase -= 1;
    float voiced = 0;
    for (std::size_t k = 0; k < formants.size(); ++k) voiced += formants[k].Process(source) * formantGains[k];
    out[first + i] += soften.Process(voiced) * envelope.Next();
  }
}

// The breathy "h" between syllables.
void Aspirate(Buffer& out, double start) {
  Add(out, NoiseBurst{.start = start,
                      .length = 0.07,
                      .gain = 0.25f,
                      .attack = 0.02f,
                      .release = 0.04f,
                      .filter = K::BANDPASS,
                      .frequency = 1600,
                      .q = 0.6f,
                      .seed = 201});
}

}  // namespace

Buffer Yell(int variant) {
  Buffer out = Silence(0.9);
  switch (std::clamp(variant, 0, 2)) {
    case 0:  // "Woo-hoo!"
      Sing(out, {0.0, 0.3, 330, 420, 400, OO, OO});
      Aspirate(out, 0.29);
      Sing(out, {0.34, 0.5, 460, 540, 380, OO, OH});
      break;
    case 1:  // "Yeah!"
      Sing(out, {0.0, 0.65, 340, 500, 390, EE, AH});
      break;
    default:  // "Wa-hey!"
      Sing(out, {0.0, 0.28, 320, 390, 370, OO, AH});
      Aspirate(out, 0.27);
      Sing(out, {0.32, 0.5, 430, 510, 420, EH, EE});
      break;
  }
  return Finish(std::move(out), 0.8f, 0.05, 0.001);
}

}  // namespace vel::sound
