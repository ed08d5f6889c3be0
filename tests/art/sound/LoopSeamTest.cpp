#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/sound/SoundRecipes.h"
#include "art/sound/SoundSet.h"

namespace vel {
namespace {

constexpr double WINDOW_SECONDS = 0.05;
constexpr std::array<double, 7> OCTAVE_CENTRES{125, 250, 500, 1000, 2000, 4000, 8000};

// An octave-wide band-pass (the usual audio cookbook form), run round a loop:
// it first settles on the loop's last quarter second, as a listener's ear has
// at the seam.
std::vector<float> BandOfLoop(const std::vector<float>& loop, int rate, double centre) {
  const double w = 2 * std::numbers::pi * centre / rate;
  const double alpha = std::sin(w) / (2 * std::sqrt(2.0));
  const double a0 = 1 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  auto step = [&](double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  };
  const std::size_t settle = std::min(loop.size(), static_cast<std::size_t>(rate / 4));
  for (std::size_t i = loop.size() - settle; i < loop.size(); ++i) step(loop[i]);
  std::vector<float> out(loop.size());
  for (std::size_t i = 0; i < loop.size(); ++i) out[i] = static_cast<float>(step(loop[i]));
  return out;
}

// Per 50 ms window: its level and its energy in each octave band, in dB.
struct Window {
  double level;
  std::array<double, OCTAVE_CENTRES.size()> bands;
};

double Decibels(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return 10 * std::log10(sum / static_cast<double>(count) + 1e-12);
}

std::vector<Window> Windows(const AudioClip& clip) {
  const auto size = static_cast<std::size_t>(WINDOW_SECONDS * clip.sampleRate);
  const std::size_t count = clip.samples.size() / size;
  std::vector<Window> windows(count);
  for (std::size_t w = 0; w < count; ++w) windows[w].level = Decibels(clip.samples, w * size, size);
  for (std::size_t b = 0; b < OCTAVE_CENTRES.size(); ++b) {
    const std::vector<float> band = BandOfLoop(clip.samples, clip.sampleRate, OCTAVE_CENTRES[b]);
    for (std::size_t w = 0; w < count; ++w) windows[w].bands[b] = Decibels(band, w * size, size);
  }
  return windows;
}

// How far one window is from the next: the level's change and the largest
// change of a band that is not lost in the noise floor.
struct Change {
  double level, spectrum;
};

Change Between(const Window& a, const Window& b) {
  double spectrum = 0;
  for (std::size_t i = 0; i < a.bands.size(); ++i)
    if (std::max(a.bands[i], b.bands[i]) > a.level - 40)
      spectrum = std::max(spectrum, std::abs(a.bands[i] - b.bands[i]));
  return {std::abs(a.level - b.level), spectrum};
}

double Percentile(std::vector<double> values, double p) {
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}

// The seam's change next to the changes between the windows either side of
// the other places chosen, which are every window of a loop without a beat and
// every bar line of the music: at the seam the loop must change no more than
// it does there.
void ExpectSeamLikeTheRest(const AudioClip& clip, std::size_t stride) {
  const std::vector<Window> windows = Windows(clip);
  ASSERT_GE(windows.size(), 10u);
  std::vector<double> levels, spectra;
  for (std::size_t w = stride; w < windows.size(); w += stride) {
    const Change change = Between(windows[w - 1], windows[w]);
    levels.push_back(change.level);
    spectra.push_back(change.spectrum);
  }
  const Change seam = Between(windows.back(), windows.front());
  EXPECT_LE(seam.level, Percentile(levels, 0.9));
  EXPECT_LE(seam.spectrum, Percentile(spectra, 0.9));
}

TEST(LoopSeamTest, TheLastAndFirst50MillisecondsOfALoopDifferNoMoreThanItsOtherNeighbouringWindows) {
  const SoundSet& set = SoundSet::Shared();
  for (const SoundAsset* loop : {&set.fire, &set.traffic, &set.drone}) {
    SCOPED_TRACE(loop->clip->name);
    ExpectSeamLikeTheRest(*loop->clip, 1);
  }
}

TEST(LoopSeamTest, TheMusicRunsFromItsLastBarIntoItsFirstAsFromOneBarToTheNext) {
  const std::size_t windowsPerBar =
      static_cast<std::size_t>(std::lround(sound::MusicBarSeconds() / WINDOW_SECONDS));
  ExpectSeamLikeTheRest(*SoundSet::Shared().musicTrack1.get().clip, windowsPerBar);
}

TEST(LoopSeamTest, TheFireLoopIsLongAndItsCracklesComeInUnevenClusters) {
  const AudioClip& fire = *SoundSet::Shared().fire.clip;
  EXPECT_GE(fire.Duration(), 6.0);
  // Crackles are the sharp rises of the high band, 2 ms at a time.
  const std::vector<float> high = BandOfLoop(fire.samples, fire.sampleRate, 4000);
  const auto frame = static_cast<std::size_t>(0.002 * fire.sampleRate);
  std::vector<double> energy;
  for (std::size_t at = 0; at + frame <= high.size(); at += frame)
    energy.push_back(Decibels(high, at, frame));
  const double floor = Percentile(energy, 0.5);
  std::vector<double> onsets;
  for (std::size_t i = 1; i < energy.size(); ++i)
    if (energy[i] > floor + 12 && energy[i - 1] <= floor + 12)
      onsets.push_back(static_cast<double>(i) * 0.002);
  ASSERT_GE(onsets.size(), 30u);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < onsets.size(); ++i) gaps.push_back(onsets[i] - onsets[i - 1]);
  double mean = 0, square = 0;
  for (double g : gaps) mean += g / static_cast<double>(gaps.size());
  for (double g : gaps) square += (g - mean) * (g - mean) / static_cast<double>(gaps.size());
  // Even spacing would give about 0, crackles at independent random times
  // about 1: clusters give more.
  EXPECT_GT(std::sqrt(square) / mean, 1.2);
}

}  // namespace
}  // namespace vel
