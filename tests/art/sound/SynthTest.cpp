#include "art/sound/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vel::synth {
namespace {

// Compares only as far as the shorter buffer reaches, so a difference in length goes unnoticed.
float MaxDifference(const Buffer& a, const Buffer& b) {
  float largest = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

// What runs past the end of a looped buffer must land at its start, exactly
// where the same event drawn into a longer buffer would be, folded back.
TEST(SynthTest, WrappedEventsContinueAtTheStartAndUnwrappedOnesAreCut) {
  // Each event crosses the end of the 0.1 s loop: the tone ends at 0.13 s, the burst at 0.12 s and
  // the mixed clip at 0.11 s.
  constexpr double LOOP = 0.1;
  const Tone tone{
      .start = 0.08, .length = 0.05, .frequency = 440, .frequencyEnd = 660, .gain = 0.5f, .decay = 0.02f};
  const NoiseBurst burst{.start = 0.09, .length = 0.03, .gain = 0.5f, .frequency = 2000, .frequencyEnd = 500};
  Buffer clip = Silence(0.02);
  Add(clip, Tone{.length = 0.02, .frequency = 300});

  // The lambdas capture nothing so that they convert to plain function pointers; each takes all
  // the inputs and uses its own.
  struct Case {
    const char* name;
    void (*draw)(Buffer&, bool, const Tone&, const NoiseBurst&, const Buffer&);
  };
  const Case cases[] = {
      {"tone",
       [](Buffer& b, bool wrap, const Tone& t, const NoiseBurst&, const Buffer&) { Add(b, t, wrap); }},
      {"noise",
       [](Buffer& b, bool wrap, const Tone&, const NoiseBurst& n, const Buffer&) { Add(b, n, wrap); }},
      {"mix", [](Buffer& b, bool wrap, const Tone&, const NoiseBurst&,
                 const Buffer& c) { MixInto(b, c, 0.09, 1, wrap); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Twice the loop is long enough to hold every event whole, without wrapping.
    Buffer unrolled = Silence(2 * LOOP);
    c.draw(unrolled, false, tone, burst, clip);
    Buffer wrapped = Silence(LOOP);
    c.draw(wrapped, true, tone, burst, clip);
    Buffer cut = Silence(LOOP);
    c.draw(cut, false, tone, burst, clip);

    Buffer folded(unrolled.begin(), unrolled.begin() + static_cast<long>(wrapped.size()));
    for (std::size_t i = 0; i < wrapped.size(); ++i) folded[i] += unrolled[i + wrapped.size()];
    EXPECT_LT(MaxDifference(folded, wrapped), 1e-6f);
    // No event starts before 0.08 s, so sound at 0.005 s can only have come round from the end.
    // The cut buffer must be silent there.
    EXPECT_GT(std::abs(wrapped[Samples(0.005)]), 0.0f);  // something did wrap
    EXPECT_FLOAT_EQ(0.0f, cut[Samples(0.005)]);
    EXPECT_LT(MaxDifference(Buffer(unrolled.begin(), unrolled.begin() + static_cast<long>(cut.size())), cut),
              1e-6f);
  }
}

// A filtered loop must be what an endless repetition of the loop gives, so
// its end runs into its start as the middle of the repetition does.
TEST(SynthTest, FilteringALoopMatchesTheSteadyRepetition) {
  for (Biquad::Kind kind : {Biquad::Kind::LOWPASS, Biquad::Kind::BANDPASS, Biquad::Kind::HIGHPASS}) {
    Buffer loop = Silence(0.5);
    Noise noise(5);
    for (float& x : loop) x = noise.Next();
    // The copies are taken before ProcessLoop changes the loop in place, so both ways start from
    // the same noise.
    Buffer repeated;
    for (int i = 0; i < 3; ++i) repeated.insert(repeated.end(), loop.begin(), loop.end());

    Biquad(kind, 200, 0.7f).ProcessLoop(loop);
    Biquad steady(kind, 200, 0.7f);
    for (float& x : repeated) x = steady.Process(x);
    // The first pass lets the filter's memory settle from its empty start; the second shows the
    // steady state.
    const Buffer middle(repeated.begin() + static_cast<long>(loop.size()),
                        repeated.begin() + static_cast<long>(2 * loop.size()));
    EXPECT_LT(MaxDifference(middle, loop), 1e-4f) << static_cast<int>(kind);
  }
}

TEST(SynthTest, EnvelopeRisesDecaysAndReleasesToRest) {
  // length 1 s: attack 0.1 s, decay 0.2 s to 1/e, release over the last 0.1 s.
  Envelope envelope(1.0, 0.1f, 0.2f, 0.1f);
  Buffer level(Samples(1.0));
  for (float& x : level) x = envelope.Next();
  struct Point {
    double t;
    float level;
  };
  // After the peak at 0.1 s the level falls by a factor e every 0.2 s, so 0.3 s gives e^-1. At
  // 0.95 s, 0.85 / 0.2 = 4.25 such steps have passed and the release is half done.
  for (const Point p : {Point{0.0, 0.0f}, Point{0.05, 0.5f}, Point{0.1, 1.0f}, Point{0.3, std::exp(-1.0f)},
                        Point{0.5, std::exp(-2.0f)}, Point{0.95, 0.5f * std::exp(-4.25f)}}) {
    EXPECT_NEAR(p.level, level[Samples(p.t)], 2e-3f) << "at " << p.t << " s";
  }
  EXPECT_NEAR(0.0f, level.back(), 1e-3f);
  // Zero times mean no attack, decay or release at all: the level stays at 1 from the first sample
  // to the last.
  Envelope held(0.5, 0, 0, 0);
  for (std::size_t i = 0; i < Samples(0.5); ++i) ASSERT_FLOAT_EQ(1.0f, held.Next());
}

TEST(SynthTest, TonesSoundAtTheirPitchAndDropPartialsPastTheTopOfHearing) {
  Buffer low = Silence(0.1);
  Add(low, Tone{.length = 0.1, .frequency = 441, .gain = 1, .attack = 0, .release = 0});
  // 441 Hz at 44100 Hz: a whole cycle every 100 samples.
  for (std::size_t i = 0; i + 100 < low.size(); i += 37) ASSERT_NEAR(low[i], low[i + 100], 2e-3f);
  EXPECT_NEAR(1.0f, *std::max_element(low.begin(), low.end()), 1e-3f);

  Buffer high = Silence(0.05);
  // The partial list replaces the plain fundamental; otherwise 15 kHz would still be heard here.
  Add(high, Tone{.length = 0.05, .frequency = 15000, .gain = 1, .partials = {{2, 1}}});  // 30 kHz: dropped
  EXPECT_EQ(0.0f, *std::max_element(high.begin(), high.end()));
  // Note 69 is the A at 440 Hz, and three semitones up is 440 * 2^(3/12) = 523.25.
  EXPECT_FLOAT_EQ(440.0f, NoteFrequency(69));
  EXPECT_NEAR(523.25f, NoteFrequency(72), 0.01f);
}

TEST(SynthTest, NoiseIsRepeatablePerSeedAndStaysInRange) {
  Noise a(9), b(9), c(10);
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    ASSERT_EQ(x, b.Next());
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
    // A single differing value is enough to tell the seeds apart.
    differs = differs || x != c.Next();
  }
  EXPECT_TRUE(differs);
}

TEST(SynthTest, NormalizeAndFadesShapeTheFinishedClip) {
  Buffer b(Samples(0.1), 0.3f);
  // The negative sample sets the peak, so the gain is 0.9 / 0.6 = 1.5 and 0.3 becomes 0.45.
  b[10] = -0.6f;
  Normalize(b, 0.9f);
  EXPECT_FLOAT_EQ(-0.9f, b[10]);
  EXPECT_FLOAT_EQ(0.45f, b[100]);
  // Comes after the check of b[100], which lies inside the 0.01 s fade and would no longer be
  // 0.45.
  FadeEdges(b, 0.01, 0.01);
  EXPECT_FLOAT_EQ(0.0f, b.front());
  EXPECT_NEAR(0.0f, b.back(), 1e-3f);
  EXPECT_FLOAT_EQ(0.45f, b[b.size() / 2]);
  // The peak is 0 here, so scaling by 0.9 / peak would fill the buffer with NaN.
  Buffer silent = Silence(0.01);
  Normalize(silent, 0.9f);  // nothing to scale
  EXPECT_EQ(0.0f, *std::max_element(silent.begin(), silent.end()));
}

// The limiter holds a burst's peaks under the ceiling by a gain that moves
// smoothly, and leaves what was under the ceiling as it was.
TEST(SynthTest, LimitHoldsPeaksUnderTheCeilingWithoutAStepAndLeavesQuietSoundsAlone) {
  struct Case {
    const char* name;
    float burst;  // the peak of a 1 kHz burst in the middle of a quiet tone
  };
  constexpr float CEILING = 0.8f;
  for (const Case c : {Case{"over", 2.0f}, Case{"just over", 0.85f}, Case{"under", 0.6f}}) {
    SCOPED_TRACE(c.name);
    Buffer signal = Silence(0.5);
    Add(signal, Tone{.length = 0.5, .frequency = 220, .gain = 0.3f, .attack = 0, .release = 0});
    Add(signal, Tone{.start = 0.2, .length = 0.05, .frequency = 1000, .gain = c.burst, .attack = 0.001f});
    const Buffer before = signal;
    Limit(signal, CEILING);
    EXPECT_LE(Peak(signal), CEILING * 1.0001f);
    if (Peak(before) <= CEILING) {
      EXPECT_EQ(before, signal);
      continue;
    }
    // The gain applied, sample by sample where the sound is loud enough to tell.
    float largestStep = 0, previous = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
      if (std::abs(before[i]) < 0.05f) continue;
      const float gain = signal[i] / before[i];
      largestStep = std::max(largestStep, std::abs(gain - previous));
      previous = gain;
    }
    EXPECT_LT(largestStep, 0.1f);
    EXPECT_NEAR(before[Samples(0.45)], signal[Samples(0.45)], 0.01f) << "recovered after the burst";
  }
}

}  // namespace
}  // namespace vel::synth
