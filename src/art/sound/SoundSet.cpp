/*
 * Runs the recipes and packs their samples into named assets with playback settings. Synthesize
 * fills a SoundSet through Make and Variants, Shared keeps one such set for the program, and All
 * flattens a set into a list of pointers. Volume is stored beside the samples, not multiplied into
 * them.
 */
#include "art/sound/SoundSet.h"

#include "art/sound/SoundRecipes.h"

namespace vel {

namespace {

constexpr int VARIANTS = 3;
// ComboNote clamps its step to 0 to 5 when it picks the note, so a higher count would add assets
// that repeat the top pitch.
constexpr int COMBO_NOTES = 6;

SoundAsset Make(std::string name, synth::Buffer samples, float volume, bool loop = false,
                MixerGroup group = MixerGroup::EFFECTS) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = synth::RATE;
  clip->samples = std::move(samples);
  return {std::move(clip), volume, loop, group};
}

// The recipe gets i from 0 but the name counts from 1: Woosh(0) becomes woosh_1.
template <class Recipe>
std::vector<SoundAsset> Variants(const std::string& name, int count, float volume, Recipe recipe) {
  std::vector<SoundAsset> assets;
  for (int i = 0; i < count; ++i)
    assets.push_back(Make(name + "_" + std::to_string(i + 1), recipe(i), volume));
  return assets;
}

}  // namespace

SoundSet SoundSet::Synthesize() {
  using namespace sound;
  SoundSet set;
  set.buttonClick = Make("button_click", ButtonClick(), 0.6f);
  set.backButtonClick = Make("back_button_click", BackButtonClick(), 0.6f);
  set.scrollViewTick = Make("scrollview_tick", ScrollViewTick(), 0.45f);
  set.countdown = Make("countdown", Countdown(), 0.4f);
  set.coin = Make("coin", Coin(), 0.5f);
  set.explosion = Make("explosion", Explosion(), 0.75f);
  set.popupAppear = Make("popup_appear", PopupAppear(), 0.5f);
  set.popupDisappear = Make("popup_disappear", PopupDisappear(), 0.45f);
  set.highscore = Make("highscore", Highscore(), 0.7f);
  set.score = Make("score", Score(), 0.55f);
  set.woosh = Variants("woosh", VARIANTS, 0.6f, Woosh);
  set.traffic = Make("traffic", Traffic(), 0.3f, true);
  set.playerHitGround = Make("player_hit_ground", HitGround(), 0.6f);
  set.drone = Make("drone", DroneBuzz(), 0.4f, true);
  set.pickupItem = Make("pickup_item", PickupItem(), 0.6f);
  set.playerHitWater = Make("player_hit_water", Splash(), 0.75f);
  set.playerHitCar = Variants("player_hit_car", VARIANTS, 0.8f, CarHit);
  set.bridgeCreak = Variants("bridge_creak", VARIANTS, 0.8f, BridgeCreak);
  set.fire = Make("fire", FireCrackle(), 0.6f, true);
  set.pickupPowerup = Make("pickup_powerup", PowerupPickup(), 0.6f);
  set.yells = Variants("yell", VARIANTS, 0.5f, Yell);
  set.combo = Variants("combo", COMBO_NOTES, 0.55f, ComboNote);
  set.musicTrack1 = Make("music_track_1", MusicTrack(), 0.5f, true, MixerGroup::MUSIC);
  set.normal = MixerSnapshot{.name = "Normal", .masterVolume = 1, .musicVolume = 0.8f, .effectsVolume = 1};
  return set;
}

// The language runs a local static's initializer once even when threads race here; the first
// caller waits for the whole synthesis.
const SoundSet& SoundSet::Shared() {
  static const SoundSet shared = Synthesize();
  return shared;
}

// The pointers lead into this set, so they hold only while it lives and its vectors keep their
// storage. The list is written by hand: a new asset member must be added here too, or ExportSounds
// will skip it.
std::vector<const SoundAsset*> SoundSet::All() const {
  std::vector<const SoundAsset*> all{&buttonClick, &backButtonClick, &scrollViewTick, &countdown, &coin,
                                     &explosion,   &popupAppear,     &popupDisappear, &highscore, &score};
  auto addAll = [&](const std::vector<SoundAsset>& assets) {
    for (const SoundAsset& asset : assets) all.push_back(&asset);
  };
  addAll(woosh);
  for (const SoundAsset* one : {&traffic, &playerHitGround, &drone, &pickupItem, &playerHitWater})
    all.push_back(one);
  addAll(playerHitCar);
  addAll(bridgeCreak);
  all.push_back(&fire);
  all.push_back(&pickupPowerup);
  addAll(yells);
  addAll(combo);
  all.push_back(&musicTrack1);
  return all;
}

}  // namespace vel
