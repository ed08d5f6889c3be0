#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

namespace vel {

// A sound emitter on a scene object: a clip with volume, pitch and looping,
// played into a mixer group. Its voice comes from the backend in use when the
// source is first touched. Disabling the source stops it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
  void SetVolume(float volume);
  float Volume() const { return volume; }
  void SetPitch(float pitch);
  float Pitch() const { return pitch; }
  void SetLoop(bool loop);
  bool Loop() const { return loop; }
  void SetGroup(MixerGroup group);
  MixerGroup Group() const { return group; }

  // Starts from the beginning, also when already playing.
  void Play();
  // Starts after seconds of real time; the game's time scale does not delay it.
  void PlayDelayed(double seconds);
  void Pause();
  void UnPause();
  void Stop();
  // True from Play (or PlayDelayed) until the clip ends or the source stops or pauses.
  bool IsPlaying() const;

  // Re-reads the mixer; called by the mixer when its volumes move.
  void RefreshGain();

 protected:
  void OnDisable() override;

 private:
  AudioVoice& Voice();

  std::unique_ptr<AudioVoice> voice;
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  MixerGroup group = MixerGroup::EFFECTS;
};

}  // namespace vel
