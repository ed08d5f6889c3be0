/*
 * Checks the shared music clip against the section table that goes with it: its length in bars,
 * the joins between sections, and how alike and how loud the sections are. Part copies a stretch
 * of samples out of the clip, and Correlation or the loudness meter turns such stretches into
 * numbers to compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LoudnessMeter.h"
#include "art/sound/SoundRecipes.h"
#include "art/sound/SoundSet.h"

namespace vel {
namespace {

const AudioClip& Track() { return *SoundSet::Shared().musicTrack1.get().clip; }

std::vector<float> Part(double start, double length) {
  const AudioClip& clip = Track();
  const auto from = static_cast<std::size_t>(start * clip.sampleRate);
  const auto count = static_cast<std::size_t>(length * clip.sampleRate);
  return {clip.samples.begin() + static_cast<long>(from),
          clip.samples.begin() + static_cast<long>(from + count)};
}

// Normalised by both energies, so a change of gain alone leaves the result as it was: 1 for the
// same shape, near 0 for unrelated signals. b must be at least as long as a. A silent input gives
// 0 / 0, a NaN, which fails both comparisons below.
double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return ab / std::sqrt(aa * bb);
}

TEST(MusicTrackTest, TheTrackIsAtLeast64WholeBarsAndItsSectionsFollowOneAnother) {
  const double bar = sound::MusicBarSeconds();
  const double bars = Track().Duration() / bar;
  EXPECT_GE(bars, 64.0);
  EXPECT_NEAR(std::round(bars), bars, 1e-6);  // whole bars, so the loop keeps the beat

  const auto& sections = sound::MusicSections();
  const std::vector<std::string> names{"intro", "theme", "contrast", "return"};
  double end = 0;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(names[i], sections[i].name);
    // With end starting at 0, the first section must open the track, and a gap or an overlap
    // between two sections fails here.
    EXPECT_DOUBLE_EQ(end, sections[i].start);
    EXPECT_GE(sections[i].length, 4 * bar);
    end = sections[i].start + sections[i].length;
  }
  EXPECT_LE(end, Track().Duration());
}

TEST(MusicTrackTest, TheReturnIsHeardAsTheThemeTheContrastIsNotAndTheIntroIsLighter) {
  const auto& s = sound::MusicSections();
  const double phrase = 8 * sound::MusicBarSeconds();
  const std::vector<float> theme = Part(s[1].start, phrase);
  const std::vector<float> contrast = Part(s[2].start, phrase);
  const std::vector<float> comeBack = Part(s[3].start, phrase);
  EXPECT_GT(Correlation(theme, comeBack), 0.6);
  EXPECT_LT(Correlation(theme, contrast), 0.3);

  const int rate = Track().sampleRate;
  const double intro = test::Measure(Part(s[0].start, s[0].length), rate).integrated;
  EXPECT_LT(intro, test::Measure(theme, rate).integrated - 2);
}

}  // namespace
}  // namespace vel
