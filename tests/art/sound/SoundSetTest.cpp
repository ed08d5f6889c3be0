/*
 * Checks the synthesized sounds as a finished set: the same samples on each synthesis, a separate
 * named clip per source, the loop and mixer settings, and the pitches of the combo notes. Most
 * checks walk the list from All() and treat an asset's address as its identity, so they compare
 * against members of the same shared set. PitchOf measures pitch from the samples themselves
 * rather than from the recipe that made them.
 */
#include "art/sound/SoundSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vel {
namespace {

// The fundamental of a tonal clip, from the first strong peak of its
// autocorrelation over the opening 0.1 s (after the attack), to the nearest
// whole lag.
double PitchOf(const AudioClip& clip) {
  // The sums read up to begin + window + 398, so at 44100 Hz a clip needs about 5,250 samples.
  const std::size_t begin = static_cast<std::size_t>(0.01 * clip.sampleRate);
  const std::size_t window = static_cast<std::size_t>(0.1 * clip.sampleRate);
  auto correlation = [&](std::size_t lag) {
    double sum = 0;
    for (std::size_t i = begin; i < begin + window; ++i) sum += clip.samples[i] * clip.samples[i + lag];
    return sum;
  };
  constexpr std::size_t MIN_LAG = 10, MAX_LAG = 400;  // 4.4 kHz down to 110 Hz
  double best = 0;
  for (std::size_t lag = MIN_LAG; lag < MAX_LAG; ++lag) best = std::max(best, correlation(lag));
  // Multiples of the period correlate about as well as the period itself, so the first lag within
  // 90% of the best is taken, not the best one. A 523.25 Hz note has a period of 84.3 samples; lag
  // 84 then gives 525 Hz, which is why the tests allow some Hz of error.
  std::size_t lag = MIN_LAG;
  while (lag < MAX_LAG && correlation(lag) < 0.9 * best) ++lag;
  while (lag + 1 < MAX_LAG && correlation(lag + 1) > correlation(lag)) ++lag;  // to the top of that peak
  return static_cast<double>(clip.sampleRate) / static_cast<double>(lag);
}

TEST(SoundSetTest, SynthesisGivesTheSameSamplesEveryTime) {
  const SoundSet again = SoundSet::Synthesize();
  const auto first = SoundSet::Shared().All();
  const auto second = again.All();
  // Fatal, because the loop indexes both lists by the size of the first.
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i]->clip->name);
    EXPECT_EQ(first[i]->clip->name, second[i]->clip->name);
    EXPECT_TRUE(first[i]->clip->samples == second[i]->clip->samples);
  }
}

TEST(SoundSetTest, EverySourceHasItsOwnClipAndTheListsHoldSeveralVariants) {
  const SoundSet& set = SoundSet::Shared();
  std::set<std::string> names;
  std::set<const AudioClip*> clips;
  for (const SoundAsset* asset : set.All()) {
    // Fatal, since the lines after it dereference the clip.
    ASSERT_NE(nullptr, asset->clip);
    SCOPED_TRACE(asset->clip->name);
    EXPECT_EQ(44100, asset->clip->sampleRate);
    EXPECT_FALSE(asset->clip->samples.empty());
    names.insert(asset->clip->name);
    clips.insert(asset->clip.get());
  }
  // Sets drop duplicates, so a shared name or a shared clip makes one of these counts fall short.
  EXPECT_EQ(set.All().size(), names.size());
  EXPECT_EQ(set.All().size(), clips.size());

  struct List {
    const char* name;
    const std::vector<SoundAsset>* assets;
  };
  for (const List& list : {List{"woosh", &set.woosh}, List{"car hits", &set.playerHitCar},
                           List{"creaks", &set.bridgeCreak}, List{"yells", &set.yells}}) {
    SCOPED_TRACE(list.name);
    EXPECT_GE(list.assets->size(), 2u);
    for (std::size_t i = 1; i < list.assets->size(); ++i)
      EXPECT_FALSE((*list.assets)[i].clip->samples == (*list.assets)[0].clip->samples);
  }
  EXPECT_EQ(6u, set.combo.size());
}

TEST(SoundSetTest, OnlyTheContinuousSoundsLoopAndOnlyTheTrackIsMusic) {
  const SoundSet& set = SoundSet::Shared();
  const std::set<const SoundAsset*> loops{&set.traffic, &set.drone, &set.fire, &set.musicTrack1.get()};
  for (const SoundAsset* asset : set.All()) {
    SCOPED_TRACE(asset->clip->name);
    EXPECT_EQ(loops.contains(asset), asset->loop);
    EXPECT_EQ(asset == &set.musicTrack1.get(), asset->group == MixerGroup::MUSIC);
  }
  EXPECT_GT(set.normal.musicVolume, 0.0f);
  EXPECT_GT(set.normal.effectsVolume, 0.0f);
  EXPECT_GT(set.normal.masterVolume, 0.0f);
}

TEST(SoundSetTest, ComboNotesRiseStepByStep) {
  const auto& combo = SoundSet::Shared().combo;
  // Zero lets the first note pass. A semitone is a ratio of about 1.059, so the factor 1.05 leaves
  // room for the rounding to whole lags.
  double previous = 0;
  for (const SoundAsset& note : combo) {
    SCOPED_TRACE(note.clip->name);
    const double pitch = PitchOf(*note.clip);
    EXPECT_GT(pitch, previous * 1.05);  // at least about a semitone higher
    previous = pitch;
  }
  EXPECT_NEAR(523.25, PitchOf(*combo.front().clip), 10);  // C5 up to C6
  EXPECT_NEAR(1046.5, PitchOf(*combo.back().clip), 20);
}

}  // namespace
}  // namespace vel
