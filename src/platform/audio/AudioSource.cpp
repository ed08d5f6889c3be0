/*
 * Keeps a sound's settings and hands them to a backend voice created on first need. Setters store
 * the value before calling Voice(), so a new voice starts with it. Gain is the source's own volume
 * times its group's gain, sent again when either side changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/audio/Audio.h"

namespace vel {

namespace {
// Past this, pitch shifting only makes noise; OpenAL itself rejects <= 0.
constexpr float MIN_PITCH = 0.05f;
constexpr float MAX_PITCH = 4.0f;
}  // namespace

AudioSource::~AudioSource() {
  // The mixer holds a plain pointer from the moment the voice is made, so it must be dropped here;
  // without a voice the source was never registered.
  if (voice) Audio::Mixer().Unregister(*this);
}

AudioVoice& AudioSource::Voice() {
  if (!voice) {
    voice = Audio::Backend().CreateVoice(Object().name);
    voice->SetClip(clip);
    voice->SetPitch(pitch);
    voice->SetLoop(loop);
    Audio::Mixer().Register(*this);
    // RefreshGain calls Voice() again, which ends at once because voice is already set.
    RefreshGain();
  }
  return *voice;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
  clip = std::move(newClip);
  Voice().SetClip(clip);
}

void AudioSource::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.0f, 1.0f);
  RefreshGain();
}

void AudioSource::SetPitch(float newPitch) {
  pitch = std::clamp(newPitch, MIN_PITCH, MAX_PITCH);
  Voice().SetPitch(pitch);
}

void AudioSource::SetLoop(bool newLoop) {
  loop = newLoop;
  Voice().SetLoop(loop);
}

void AudioSource::SetGroup(MixerGroup newGroup) {
  group = newGroup;
  RefreshGain();
}

void AudioSource::Play() { Voice().Play(0); }

void AudioSource::PlayDelayed(double seconds) { Voice().Play(std::max(0.0, seconds)); }

void AudioSource::Pause() { Voice().Pause(); }

void AudioSource::UnPause() { Voice().Resume(); }

void AudioSource::Stop() {
  // Goes around Voice() so that stopping or disabling an untouched source creates no voice.
  if (voice) voice->Stop();
}

bool AudioSource::IsPlaying() const { return voice && voice->IsPlaying(); }

void AudioSource::RefreshGain() { Voice().SetGain(volume * Audio::Mixer().GroupGain(group)); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace vel
