/*
 * Plays sounds and music through sources that are made before their clips are ready.
 * PrepareSources creates the named sources and keeps a future of the sound set; the first sound or
 * music let through waits for that future and hands the clips out. The music clip has a future of
 * its own, taken when music first plays. PlaySound turns a SOUND into either a random variant or a
 * single source. The player's switches and volumes arrive with the player data, and a switched-off
 * sound returns before it would wait for anything.
 */
#include "services/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "art/sound/SoundSet.h"
#include "config/SoundLevels.h"
#include "data/DataManager.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"

namespace vel {

namespace {

constexpr float PITCH_MIN = 0.9f;
constexpr float PITCH_MAX = 1.1f;

// Uniform in [0.9, 1.1): the random source's range includes its top.
float VariedPitch() { return std::min(Random::Range(PITCH_MIN, PITCH_MAX), std::nextafter(PITCH_MAX, 0.0f)); }

// The index stays in bounds only as long as the integer Range leaves out its top. An empty list
// gives null, which PlaySound treats as no sound.
AudioSource* PickOne(const std::vector<AudioSource*>& variants) {
  if (variants.empty()) return nullptr;
  return variants[static_cast<std::size_t>(Random::Range(0, static_cast<int>(variants.size())))];
}

// Which source plays which asset of the set.
struct OneSound {
  const char* name;
  AudioSource* AudioManager::*source;
  SoundAsset SoundSet::*asset;
};
struct SeveralSounds {
  const char* name;
  std::vector<AudioSource*> AudioManager::*sources;
  std::vector<SoundAsset> SoundSet::*assets;
  int count;
};

using M = AudioManager;
using S = SoundSet;
// Read twice: PrepareSources makes a source for each row and TakeSounds fills it from the same
// row. A new single sound also needs a case in SingleSourceOf before PlaySound can reach it.
constexpr OneSound ONE_SOUNDS[] = {
    {"soundfxButtonClick", &M::soundfxButtonClick, &S::buttonClick},
    {"soundfxBackButtonClick", &M::soundfxBackButtonClick, &S::backButtonClick},
    {"soundfxScrollViewTick", &M::soundfxScrollViewTick, &S::scrollViewTick},
    {"soundfxCountdown", &M::soundfxCountdown, &S::countdown},
    {"soundfxCoin", &M::soundfxCoin, &S::coin},
    {"soundfxExplosion", &M::soundfxExplosion, &S::explosion},
    {"soundfxPopupAppear", &M::soundfxPopupAppear, &S::popupAppear},
    {"soundfxPopupDisappear", &M::soundfxPopupDisappear, &S::popupDisappear},
    {"soundfxHighscore", &M::soundfxHighscore, &S::highscore},
    {"soundfxScore", &M::soundfxScore, &S::score},
    {"soundfxTraffic", &M::soundfxTraffic, &S::traffic},
    {"soundfxPlayerHitGround", &M::soundfxPlayerHitGround, &S::playerHitGround},
    {"soundfxDrone", &M::soundfxDrone, &S::drone},
    {"soundfxPickupItem", &M::soundfxPickupItem, &S::pickupItem},
    {"soundfxPlayerHitWater", &M::soundfxPlayerHitWater, &S::playerHitWater},
    {"soundfxFire", &M::soundfxFire, &S::fire},
    {"soundfxPickupPowerup", &M::soundfxPickupPowerup, &S::pickupPowerup},
};
constexpr SeveralSounds SEVERAL_SOUNDS[] = {
    {"soundfxWoosh", &M::soundfxWoosh, &S::woosh, SoundSet::VARIANTS},
    {"soundfxPlayerHitCar", &M::soundfxPlayerHitCar, &S::playerHitCar, SoundSet::VARIANTS},
    {"soundfxBridgeCreak", &M::soundfxBridgeCreak, &S::bridgeCreak, SoundSet::VARIANTS},
    {"soundfxYells", &M::soundfxYells, &S::yells, SoundSet::VARIANTS},
    {"soundfxCombo", &M::soundfxCombo, &S::combo, SoundSet::COMBO_NOTES},
};

void Give(AudioSource* source, const SoundAsset& asset) {
  if (!source) return;
  source->SetClip(asset.clip);
  source->SetLoop(asset.loop);
  source->SetGroup(asset.group);
}

}  // namespace

void AudioManager::Init() {
  audioMixerSnapshotNormal.TransitionTo(0);
  initialized = true;
}

void AudioManager::OnEnable() {
  DataManager::OnDataManagerInitialized.Add(this, [this] { OnDataManagerInitialized(); });
}

void AudioManager::OnDisable() { DataManager::OnDataManagerInitialized.Remove(this); }

void AudioManager::OnDataManagerInitialized() {
  const DataManager& data = DataManager::Instance();
  // Set directly, since SetMusic and SetSound would also start or stop playback here.
  musicEnabled = data.GetSettingsMusicEnabled();
  soundEnabled = data.GetSettingsSoundEnabled();
  SetMusicVolume(data.GetSettingsMusicVolume());
  SetSoundVolume(data.GetSettingsSoundVolume());
}

// Squares the clamped fraction, so low settings are softer than on a straight line: half the
// maximum gives 0.25 and a tenth gives 0.01. Percentages out of range give 0 or 1.
float AudioManager::VolumeGain(int percent) {
  const float fraction = static_cast<float>(std::clamp(percent, 0, SoundLevels::VOLUME_PERCENT_MAX)) /
                         static_cast<float>(SoundLevels::VOLUME_PERCENT_MAX);
  return fraction * fraction;
}

void AudioManager::SetMusicVolume(int percent) {
  musicVolume = std::clamp(percent, 0, SoundLevels::VOLUME_PERCENT_MAX);
  Audio::Mixer().SetPlayerVolume(MixerGroup::MUSIC, VolumeGain(musicVolume));
}

void AudioManager::SetSoundVolume(int percent) {
  soundVolume = std::clamp(percent, 0, SoundLevels::VOLUME_PERCENT_MAX);
  Audio::Mixer().SetPlayerVolume(MixerGroup::EFFECTS, VolumeGain(soundVolume));
}

// Null means that the sound has no variants, which sends the callers on to SingleSourceOf. The
// combo notes are left out because PlayPowerupCombo picks them by level.
const std::vector<AudioSource*>* AudioManager::VariantsOf(SOUND sound) const {
  switch (sound) {
    case SOUND::WHOOSH:
      return &soundfxWoosh;
    case SOUND::PLAYER_HIT_CAR:
      return &soundfxPlayerHitCar;
    case SOUND::CREAK:
      return &soundfxBridgeCreak;
    case SOUND::YELL:
      return &soundfxYells;
    default:
      return nullptr;
  }
}

AudioSource* AudioManager::SingleSourceOf(SOUND sound) const {
  switch (sound) {
    case SOUND::BUTTON_CLICK:
      return soundfxButtonClick;
    case SOUND::BACK_BUTTON_CLICK:
      return soundfxBackButtonClick;
    case SOUND::SCROLLVIEW_TICK:
      return soundfxScrollViewTick;
    case SOUND::COUNTDOWN:
      return soundfxCountdown;
    case SOUND::COIN_PICKUP:
      return soundfxCoin;
    case SOUND::EXPLOSION:
      return soundfxExplosion;
    case SOUND::POPUP_APPEAR:
      return soundfxPopupAppear;
    case SOUND::POPUP_DISAPPEAR:
      return soundfxPopupDisappear;
    case SOUND::HIGHSCORE:
      return soundfxHighscore;
    case SOUND::SCORE:
      return soundfxScore;
    case SOUND::TRAFFIC:
      return soundfxTraffic;
    case SOUND::PLAYER_HIT_GROUND:
      return soundfxPlayerHitGround;
    case SOUND::DRONE:
      return soundfxDrone;
    case SOUND::PICKUP_ITEM:
      return soundfxPickupItem;
    case SOUND::PLAYER_HIT_WATER:
      return soundfxPlayerHitWater;
    case SOUND::FIRE:
      return soundfxFire;
    case SOUND::POWERUP_PICKUP:
      return soundfxPickupPowerup;
    default:
      // NONE, CAMERA, COIN_HIT_COUNTER, GIFT, BUTTON_TOGGLE, BUY_ITEM, ERROR and
      // COMBO_1 to COMBO_5 have no source.
      return nullptr;
  }
}

void AudioManager::PlaySound(SOUND sound, float delay, bool checkIfPlaying) {
  if (!soundEnabled) return;
  const std::vector<AudioSource*>* variants = VariantsOf(sound);
  AudioSource* source = variants ? PickOne(*variants) : SingleSourceOf(sound);
  if (!source) return;
  // May block until the sound set is ready; it has to come before Play, as the source gets its
  // clip here.
  TakeSounds();
  // Restarts the sound rather than skipping the new request.
  if (checkIfPlaying && source->IsPlaying()) source->Stop();
  if (sound == SOUND::EXPLOSION || sound == SOUND::SCORE) source->SetPitch(VariedPitch());
  if (delay > 0) {
    source->PlayDelayed(delay);
  } else {
    source->Play();
  }
}

void AudioManager::StopSound(SOUND sound) {
  // Every variant, not one picked at random: the one playing is the one to stop.
  if (const std::vector<AudioSource*>* variants = VariantsOf(sound)) {
    for (AudioSource* source : *variants) {
      if (source) source->Stop();
    }
  } else if (AudioSource* source = SingleSourceOf(sound)) {
    source->Stop();
  }
}

// Levels count from 0 and are capped at 5, so level 7 plays index 5. A negative level or a missing
// note is silent, but the explosion still sounds when crashIntoCar is set.
void AudioManager::PlayPowerupCombo(int level, bool crashIntoCar) {
  if (!soundEnabled) return;
  TakeSounds();
  const int index = std::min(level, 5);
  if (index >= 0 && index < static_cast<int>(soundfxCombo.size()) && soundfxCombo[index])
    soundfxCombo[index]->Play();
  if (crashIntoCar && soundfxExplosion) {
    soundfxExplosion->SetPitch(VariedPitch());
    soundfxExplosion->Play();
  }
}

void AudioManager::SetMusic(bool enabled) {
  // The flag goes first because PlayMusic gives up while it is false.
  musicEnabled = enabled;
  if (enabled) {
    PlayMusic(MUSIC::TRACK_1, 0);
  } else {
    StopMusic();
  }
}

void AudioManager::SetSound(bool enabled) {
  soundEnabled = enabled;
  if (enabled) {
    PlaySound(SOUND::TRAFFIC, 0, true);
  } else {
    // Stops the traffic alone; other sounds already playing are left to finish.
    StopSound(SOUND::TRAFFIC);
  }
}

// delay counts samples, not seconds: 22050 at a rate of 44100 waits half a second. A call made
// while music is off, or for another track, leaves the current music alone.
void AudioManager::PlayMusic(MUSIC music, std::uint64_t delay) {
  if (!musicEnabled || music != MUSIC::TRACK_1 || !musicTrack1) return;
  if (activeMusic) activeMusic->Stop();
  // Must come before the rate is read, since the clip arrives here.
  TakeMusicClip();
  const auto& clip = musicTrack1->Clip();
  const int rate = clip && clip->sampleRate > 0 ? clip->sampleRate : 44100;
  if (delay > 0) {
    musicTrack1->PlayDelayed(static_cast<double>(delay) / rate);
  } else {
    musicTrack1->Play();
  }
  activeMusic = musicTrack1;
}

void AudioManager::StopMusic() {
  if (activeMusic && activeMusic->IsPlaying()) activeMusic->Stop();
  activeMusic = nullptr;
}

void AudioManager::TakeSounds() {
  if (!pendingSounds.valid()) return;
  // get waits for the loader. The set is reached through a pointer, so something else must keep it
  // alive when the future is dropped on the next line; dropping it makes later calls return at
  // once.
  const SoundSet& set = *pendingSounds.get();
  pendingSounds = {};
  for (const OneSound& one : ONE_SOUNDS) Give(this->*one.source, set.*one.asset);
  for (const SeveralSounds& several : SEVERAL_SOUNDS) {
    const auto& sources = this->*several.sources;
    const auto& assets = set.*several.assets;
    // Stops at the shorter list: with 3 sources and 2 clips the third source is left as it was.
    for (std::size_t i = 0; i < sources.size() && i < assets.size(); ++i) Give(sources[i], assets[i]);
  }
  // Only copies the future; TakeMusicClip does the waiting, so sounds need not wait for the music.
  pendingMusic = set.musicTrack1;
}

// Expects musicTrack1 to be set, which PlayMusic checks first. asset refers into the shared state
// behind pendingMusic, so that future is let go last.
void AudioManager::TakeMusicClip() {
  TakeSounds();
  if (!pendingMusic.valid()) return;
  const SoundAsset& asset = pendingMusic.get();
  musicTrack1->SetClip(asset.clip);
  musicTrack1->SetLoop(asset.loop);
  musicTrack1->SetGroup(asset.group);
  pendingMusic = {};
}

AudioSource* AudioManager::AddSource(const std::string& name) {
  return &SceneObject::Create(name, &GetTransform()).AddComponent<AudioSource>();
}

// Makes the sources now and leaves their clips to TakeSounds, so this call does not wait for the
// loader. Variants are numbered from 1, as in soundfxWoosh_1.
void AudioManager::PrepareSources(std::shared_future<const SoundSet*> sounds) {
  audioMixerSnapshotNormal = SoundSet::NormalMix();
  musicTrack1 = AddSource("musicTrack1");
  pendingSounds = std::move(sounds);
  for (const OneSound& one : ONE_SOUNDS) this->*one.source = AddSource(one.name);
  for (const SeveralSounds& several : SEVERAL_SOUNDS) {
    auto& sources = this->*several.sources;
    sources.clear();
    for (int i = 1; i <= several.count; ++i)
      sources.push_back(AddSource(std::string(several.name) + "_" + std::to_string(i)));
  }
}

}  // namespace vel
