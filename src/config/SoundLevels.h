#pragma once
#include <array>
#include <cstddef>

namespace vel {

// What a sound is to the player; each kind is mixed to one loudness.
enum class SoundCategory : int { UI = 0, PICKUP, HIT, LOOP, MUSIC };

// The balance of the mix: the integrated loudness (LUFS, ITU-R BS.1770) each
// kind of clip is made at. A hit stands above a coin, the music sits under the
// effects, and the loops are a bed under the music.
struct SoundLevel {
  SoundCategory category;
  float loudness;
};

struct SoundLevels {
  static constexpr std::array<SoundLevel, 5> TABLE{{
      {SoundCategory::UI, -25},      // clicks, ticks, pop-ups, the transition's rush
      {SoundCategory::PICKUP, -21},  // coins, deliveries, combos, the fanfare and yells
      {SoundCategory::HIT, -18},     // crashes, falls, splashes, creaks
      {SoundCategory::LOOP, -30},    // traffic, drone, fire
      {SoundCategory::MUSIC, -27},
  }};
  // No clip's true peak rises above this (dBTP).
  static constexpr float TRUE_PEAK_CEILING = -1;
  // The sample peak clips are limited to: half a decibel under the true-peak
  // ceiling leaves room for the peaks between samples.
  static constexpr float SAMPLE_PEAK_CEILING = -1.5f;
  // The master volume of the normal mix: headroom so that a crash over the
  // loops and the music still sums under full scale.
  static constexpr float MASTER_VOLUME = 0.6f;
  // The player's music and sound volumes run from 0 to this, in percent.
  static constexpr int VOLUME_PERCENT_MAX = 100;

  static constexpr float LoudnessOf(SoundCategory category) {
    return TABLE[static_cast<std::size_t>(category)].loudness;
  }
};

static_assert(
    [] {
      for (std::size_t i = 0; i < SoundLevels::TABLE.size(); ++i)
        if (static_cast<std::size_t>(SoundLevels::TABLE[i].category) != i) return false;
      return true;
    }(),
    "the table is in the order of the categories");

}  // namespace vel
