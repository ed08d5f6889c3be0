#pragma once
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "art/sound/SoundSet.h"
#include "config/SoundLevels.h"
#include "framework/GenericSingleton.h"
#include "platform/audio/AudioMixer.h"

namespace vel {

class AudioSource;

enum class SOUND : std::int32_t {
  NONE = 0,
  BUTTON_CLICK = 1,
  BACK_BUTTON_CLICK = 2,
  SCROLLVIEW_TICK = 3,
  COUNTDOWN = 4,
  CAMERA = 5,
  COIN_HIT_COUNTER = 6,
  COIN_PICKUP = 7,
  GIFT = 8,
  EXPLOSION = 9,
  POPUP_APPEAR = 10,
  POPUP_DISAPPEAR = 11,
  BUTTON_TOGGLE = 12,
  BUY_ITEM = 13,
  HIGHSCORE = 14,
  ERROR = 15,
  SCORE = 16,
  WHOOSH = 17,
  TRAFFIC = 18,
  PLAYER_HIT_GROUND = 19,
  DRONE = 20,
  PICKUP_ITEM = 21,
  PLAYER_HIT_WATER = 22,
  COMBO_1 = 23,
  COMBO_2 = 24,
  COMBO_3 = 25,
  COMBO_4 = 26,
  COMBO_5 = 27,
  PLAYER_HIT_CAR = 28,
  CREAK = 29,
  FIRE = 30,
  POWERUP_PICKUP = 31,
  YELL = 32,
};

enum class MUSIC : std::int32_t { NONE = 0, TRACK_1 = 1 };

// Sounds and music by id under the player's music and sound switches and
// volumes. The sources are prepared in the scene; an id without a source is
// silent.
class AudioManager : public GenericSingleton<AudioManager> {
 public:
  bool musicEnabled = false;
  bool soundEnabled = false;
  // Percent, 0 to 100, as the settings hold them.
  int musicVolume = SoundLevels::VOLUME_PERCENT_MAX;
  int soundVolume = SoundLevels::VOLUME_PERCENT_MAX;

  MixerSnapshot audioMixerSnapshotNormal;
  AudioSource* musicTrack1 = nullptr;
  AudioSource* activeMusic = nullptr;

  AudioSource* soundfxButtonClick = nullptr;
  AudioSource* soundfxBackButtonClick = nullptr;
  AudioSource* soundfxScrollViewTick = nullptr;
  AudioSource* soundfxCountdown = nullptr;
  AudioSource* soundfxCoin = nullptr;
  AudioSource* soundfxExplosion = nullptr;
  AudioSource* soundfxPopupAppear = nullptr;
  AudioSource* soundfxPopupDisappear = nullptr;
  AudioSource* soundfxHighscore = nullptr;
  AudioSource* soundfxScore = nullptr;
  std::vector<AudioSource*> soundfxWoosh;
  AudioSource* soundfxTraffic = nullptr;
  AudioSource* soundfxPlayerHitGround = nullptr;
  AudioSource* soundfxDrone = nullptr;
  AudioSource* soundfxPickupItem = nullptr;
  AudioSource* soundfxPlayerHitWater = nullptr;
  std::vector<AudioSource*> soundfxPlayerHitCar;
  std::vector<AudioSource*> soundfxBridgeCreak;
  AudioSource* soundfxFire = nullptr;
  AudioSource* soundfxPickupPowerup = nullptr;
  std::vector<AudioSource*> soundfxYells;
  std::vector<AudioSource*> soundfxCombo;

  // delay in seconds; checkIfPlaying restarts a source that is still playing
  // instead of letting it overlap itself.
  void PlaySound(SOUND sound, float delay = 0, bool checkIfPlaying = false);
  void StopSound(SOUND sound);
  void PlayPowerupCombo(int level, bool crashIntoCar = false);
  void SetMusic(bool enabled);
  void SetSound(bool enabled);
  // The settings sliders' setters: percent, clamped to 0 to 100, heard at
  // once. The switches above still mute whatever the volume.
  void SetMusicVolume(int percent);
  void SetSoundVolume(int percent);
  // The gain a volume in percent plays at: its square, so the slider's middle
  // sounds about half as loud rather than hardly quieter.
  static float VolumeGain(int percent);
  // delay in audio samples of the track.
  void PlayMusic(MUSIC music, std::uint64_t delay = 0);
  void StopMusic();

  // Sets the scene up: one child source per sound, named after its field, and
  // the normal mixer state. The sources take their clips from the set when the
  // first sound or music plays, which waits for whatever of it is still being made.
  void PrepareSources(std::shared_future<const SoundSet*> sounds);

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDataManagerInitialized();
  // The set's clips, waited for on the first play if they are still being made.
  void TakeSounds();
  // The track's clip, likewise; it is made apart from the rest of the set.
  void TakeMusicClip();
  // The variants of a sound that has several, else null.
  const std::vector<AudioSource*>* VariantsOf(SOUND sound) const;
  // The one source of a sound without variants; null for silent ids.
  AudioSource* SingleSourceOf(SOUND sound) const;
  AudioSource* AddSource(const std::string& name);

  std::shared_future<const SoundSet*> pendingSounds;
  std::shared_future<SoundAsset> pendingMusic;
};

}  // namespace vel
