#pragma once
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

}  // namespace vel::sound
