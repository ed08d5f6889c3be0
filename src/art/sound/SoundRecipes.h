#pragma once
#include <array>

#include "art/sound/Synth.h"

// The recipes of the game's sounds. Each returns finished samples: one-shots
// start and end at rest, loops join end to start.
namespace vel::sound {

// Interface
synth::Buffer ButtonClick();
synth::Buffer BackButtonClick();
synth::Buffer ScrollViewTick();
synth::Buffer Countdown();
synth::Buffer PopupAppear();
synth::Buffer PopupDisappear();

// Rewards
synth::Buffer Coin();
synth::Buffer Score();
synth::Buffer PickupItem();
synth::Buffer PowerupPickup();
// step 0 to 5, each a little higher.
synth::Buffer ComboNote(int step);
synth::Buffer Highscore();

// Hits and movement
synth::Buffer Explosion();
synth::Buffer HitGround();
synth::Buffer CarHit(int variant);
synth::Buffer Splash();
synth::Buffer BridgeCreak(int variant);
synth::Buffer Woosh(int variant);

// Loops
synth::Buffer Traffic();
synth::Buffer DroneBuzz();
synth::Buffer FireCrackle();

// Voices and music
synth::Buffer Yell(int variant);
synth::Buffer MusicTrack();

// A part of the music track a listener tells apart, in seconds from its start.
struct MusicSection {
  const char* name;
  double start, length;
};
// The intro, the main theme, the contrasting part and the theme's return; the
// intro also holds the light tag the loop runs out of into its start.
const std::array<MusicSection, 4>& MusicSections();
double MusicBarSeconds();

}  // namespace vel::sound
