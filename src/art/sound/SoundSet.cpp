/*
 * Builds the game's sounds by running each recipe, bringing the samples to their category's
 * loudness and wrapping them as a named clip with a mixer group. The music takes a path of its
 * own, as a shared future: Synthesize renders it on a second thread, while SharedMaker's one
 * worker publishes the other clips first and makes the music after them. A holder of the shared
 * set can use those clips at once, but reading musicTrack1 may still block.
 */
#include "art/sound/SoundSet.h"

#include <atomic>
#include <thread>

#include "art/sound/Loudness.h"
#include "art/sound/SoundRecipes.h"

namespace vel {

namespace {

SoundAsset Make(std::string name, synth::Buffer samples, SoundCategory category) {
  const bool loop = category == SoundCategory::LOOP || category == SoundCategory::MUSIC;
  // Levelling has to come before the samples are moved into the clip.
  sound::LevelTo(samples, category, loop ? sound::ClipShape::LOOP : sound::ClipShape::ONE_SHOT);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = synth::RATE;
  clip->samples = std::move(samples);
  const MixerGroup group = category == SoundCategory::MUSIC ? MixerGroup::MUSIC : MixerGroup::EFFECTS;
  return {std::move(clip), category, loop, group};
}

template <class Recipe>
std::vector<SoundAsset> Variants(const std::string& name, int count, SoundCategory category, Recipe recipe) {
  std::vector<SoundAsset> assets;
  // Recipes count variants from 0 and clip names from 1, so recipe(0) becomes "woosh_1".
  for (int i = 0; i < count; ++i)
    assets.push_back(Make(name + "_" + std::to_string(i + 1), recipe(i), category));
  return assets;
}

// Everything but the music.
void MakeClips(SoundSet& set) {
  using namespace sound;
  using C = SoundCategory;
  set.buttonClick = Make("button_click", ButtonClick(), C::UI);
  set.backButtonClick = Make("back_button_click", BackButtonClick(), C::UI);
  set.scrollViewTick = Make("scrollview_tick", ScrollViewTick(), C::UI);
  set.countdown = Make("countdown", Countdown(), C::UI);
  set.coin = Make("coin", Coin(), C::PICKUP);
  set.explosion = Make("explosion", Explosion(), C::HIT);
  set.popupAppear = Make("popup_appear", PopupAppear(), C::UI);
  set.popupDisappear = Make("popup_disappear", PopupDisappear(), C::UI);
  set.highscore = Make("highscore", Highscore(), C::PICKUP);
  set.score = Make("score", Score(), C::PICKUP);
  set.woosh = Variants("woosh", SoundSet::VARIANTS, C::UI, Woosh);
  set.traffic = Make("traffic", Traffic(), C::LOOP);
  set.playerHitGround = Make("player_hit_ground", HitGround(), C::HIT);
  set.drone = Make("drone", DroneBuzz(), C::LOOP);
  set.pickupItem = Make("pickup_item", PickupItem(), C::PICKUP);
  set.playerHitWater = Make("player_hit_water", Splash(), C::HIT);
  set.playerHitCar = Variants("player_hit_car", SoundSet::VARIANTS, C::HIT, CarHit);
  set.bridgeCreak = Variants("bridge_creak", SoundSet::VARIANTS, C::HIT, BridgeCreak);
  set.fire = Make("fire", FireCrackle(), C::LOOP);
  set.pickupPowerup = Make("pickup_powerup", PowerupPickup(), C::PICKUP);
  set.yells = Variants("yell", SoundSet::VARIANTS, C::PICKUP, Yell);
  set.combo = Variants("combo", SoundSet::COMBO_NOTES, C::PICKUP, ComboNote);
  set.normal = SoundSet::NormalMix();
}

SoundAsset MakeMusic() { return Make("music_track_1", sound::MusicTrack(), SoundCategory::MUSIC); }

// The shared set's worker: the clips first, then the music, which only a game
// that plays on needs. A program that ends before the music is begun does not
// wait to make it.
class SharedMaker {
 public:
  SharedMaker() {
    // The future must be in the set before the worker starts, so that the published set already
    // has it and later only the promise is fulfilled.
    set.musicTrack1 = music.get_future().share();
    worker = std::thread([this] {
      MakeClips(set);
      clipsMade.set_value(&set);
      if (!ending) music.set_value(MakeMusic());
    });
  }
  ~SharedMaker() {
    // The worker looks at this flag once, after the clips. Music already begun is finished, and
    // join waits for it, since the worker uses the members until it returns.
    ending = true;
    worker.join();
  }
  SharedMaker(const SharedMaker&) = delete;
  SharedMaker& operator=(const SharedMaker&) = delete;

  std::shared_future<const SoundSet*> Made() const { return made; }

 private:
  SoundSet set;
  std::promise<SoundAsset> music;
  std::promise<const SoundSet*> clipsMade;
  // Declared after clipsMade, because its initializer uses that promise and members are
  // initialized in order of declaration.
  std::shared_future<const SoundSet*> made = clipsMade.get_future().share();
  std::atomic<bool> ending{false};
  std::thread worker;
};

}  // namespace

SoundSet SoundSet::Synthesize() {
  SoundSet set;
  // The set may be returned while the music is still rendering. As the future comes from
  // std::async, dropping its last copy waits for the rendering to end.
  set.musicTrack1 = std::async(std::launch::async, MakeMusic).share();
  MakeClips(set);
  return set;
}

MixerSnapshot SoundSet::NormalMix() {
  return {.name = "Normal", .masterVolume = SoundLevels::MASTER_VOLUME, .musicVolume = 1, .effectsVolume = 1};
}

std::shared_future<const SoundSet*> SoundSet::SharedWhenMade() {
  // The first call starts the worker, later calls share its result, and the worker is joined when
  // the program's statics are destroyed.
  static const SharedMaker maker;
  return maker.Made();
}

// The pointers lead into this set, so they hold only while it lives and its vectors are unchanged.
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
  // Blocks until the music is made.
  all.push_back(&musicTrack1.get());
  return all;
}

}  // namespace vel
