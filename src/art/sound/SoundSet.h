#pragma once
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "config/SoundLevels.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace vel {

// A prepared sound: its clip, made at its category's loudness, and how its
// source is set up.
struct SoundAsset {
  std::shared_ptr<const AudioClip> clip;
  SoundCategory category = SoundCategory::UI;
  bool loop = false;
  MixerGroup group = MixerGroup::EFFECTS;
};

// The game's whole sound set, made in code, and the mixer state it is
// balanced for.
struct SoundSet {
  static constexpr int VARIANTS = 3;  // woosh, car hits, creaks, yells
  static constexpr int COMBO_NOTES = 6;

  SoundAsset buttonClick;
  SoundAsset backButtonClick;
  SoundAsset scrollViewTick;
  SoundAsset countdown;
  SoundAsset coin;
  SoundAsset explosion;
  SoundAsset popupAppear;
  SoundAsset popupDisappear;
  SoundAsset highscore;
  SoundAsset score;
  std::vector<SoundAsset> woosh;
  SoundAsset traffic;
  SoundAsset playerHitGround;
  SoundAsset drone;
  SoundAsset pickupItem;
  SoundAsset playerHitWater;
  std::vector<SoundAsset> playerHitCar;
  std::vector<SoundAsset> bridgeCreak;
  SoundAsset fire;
  SoundAsset pickupPowerup;
  std::vector<SoundAsset> yells;
  std::vector<SoundAsset> combo;
  // The longest to make: it is made apart from the rest of the set, and
  // whoever first needs it waits for it.
  std::shared_future<SoundAsset> musicTrack1;
  MixerSnapshot normal;

  // Every asset once, in a fixed order.
  std::vector<const SoundAsset*> All() const;

  // Synthesizes the set; the same samples every time.
  static SoundSet Synthesize();
  // The mixer state every set is balanced for.
  static MixerSnapshot NormalMix();
  // One set for the whole program, made on a worker that the first of these
  // starts, the clips first and then the music: nothing on screen waits for
  // it, and whoever first plays a sound waits for what is left, so every run
  // hears the same samples at the same frames whatever the timing.
  static std::shared_future<const SoundSet*> SharedWhenMade();
  // The shared set, waited for.
  static const SoundSet& Shared() { return *SharedWhenMade().get(); }
};

}  // namespace vel
