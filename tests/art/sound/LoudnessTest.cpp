/*
 * Meters each clip of the shared SoundSet with libebur128 and holds the results to the targets in
 * SoundLevels, then to an order between categories. Both tests read one table of measurements,
 * which Measured fills on first use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "LoudnessMeter.h"
#include "art/sound/SoundSet.h"
#include "config/SoundLevels.h"

namespace vel {
namespace {

// Allowed either way: a target of -16 accepts -17 to -15.
constexpr double TOLERANCE_LU = 1.0;

std::map<const SoundAsset*, test::Loudness> MeasureAll() {
  std::map<const SoundAsset*, test::Loudness> all;
  for (const SoundAsset* asset : SoundSet::Shared().All())
    all[asset] = test::Measure(asset->clip->samples, asset->clip->sampleRate);
  return all;
}

const std::map<const SoundAsset*, test::Loudness>& Measured() {
  // A function-local static is filled once, so the repeated walks over the table below do not
  // meter the clips again.
  static const auto measured = MeasureAll();
  return measured;
}

TEST(LoudnessTest, EveryClipIsAtItsCategorysLoudnessWithItsTruePeakUnderTheCeiling) {
  for (const auto& [asset, loudness] : Measured()) {
    SCOPED_TRACE(asset->clip->name);
    EXPECT_NEAR(SoundLevels::LoudnessOf(asset->category), loudness.integrated, TOLERANCE_LU);
    EXPECT_LE(loudness.truePeak, SoundLevels::TRUE_PEAK_CEILING);
  }
}

TEST(LoudnessTest, HitsAreNeverQuieterThanPickupsAndTheMusicSitsUnderTheEffects) {
  auto loudest = [](SoundCategory category) {
    // Starts below any real loudness, so the first clip of the category replaces it.
    double most = -HUGE_VAL;
    for (const auto& [asset, loudness] : Measured())
      if (asset->category == category) most = std::max(most, loudness.integrated);
    return most;
  };
  auto quietest = [](SoundCategory category) {
    double least = HUGE_VAL;
    for (const auto& [asset, loudness] : Measured())
      if (asset->category == category) least = std::min(least, loudness.integrated);
    return least;
  };
  // Setting the quietest of one category against the loudest of the other covers every pair of
  // clips at once. Equal loudness is allowed here, but not in the comparisons below.
  EXPECT_GE(quietest(SoundCategory::HIT), loudest(SoundCategory::PICKUP));
  EXPECT_LT(loudest(SoundCategory::MUSIC), quietest(SoundCategory::PICKUP));
  EXPECT_LT(loudest(SoundCategory::MUSIC), quietest(SoundCategory::HIT));
  EXPECT_LT(loudest(SoundCategory::LOOP), quietest(SoundCategory::MUSIC));
}

}  // namespace
}  // namespace vel
