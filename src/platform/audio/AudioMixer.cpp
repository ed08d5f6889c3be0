/*
 * Moves three volumes, master first, toward a snapshot and pushes every change to the registered
 * sources through Apply. TransitionTo sets the end points and the time, and Advance blends between
 * them until no time remains. Player volumes are kept apart and enter only in GroupGain.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"

namespace vel {

void MixerSnapshot::TransitionTo(float seconds) const { Audio::Mixer().TransitionTo(*this, seconds); }

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
  to = {snapshot.masterVolume, snapshot.musicVolume, snapshot.effectsVolume};
  for (float& volume : to) volume = std::clamp(volume, 0.0f, 1.0f);
  // Starting from the volumes reached so far keeps a transition begun midway through another from
  // jumping.
  from = current;
  if (seconds <= 0) {
    duration = remaining = 0;
    Apply(to);
    return;
  }
  duration = remaining = seconds;
}

void AudioMixer::Advance(double realSeconds) {
  if (remaining <= 0) return;
  remaining = std::max(0.0, remaining - realSeconds);
  // With 0.5 of 2 seconds left t is 0.75, so a volume going from 1 to 0.2 stands at 0.4.
  const float t = static_cast<float>(1.0 - remaining / duration);
  Volumes blended;
  for (std::size_t i = 0; i < CHANNELS; ++i) blended[i] = from[i] + (to[i] - from[i]) * t;
  Apply(blended);
}

void AudioMixer::SetPlayerVolume(MixerGroup group, float volume) {
  player[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
  Apply(current);
}

float AudioMixer::PlayerVolume(MixerGroup group) const { return player[static_cast<std::size_t>(group)]; }

float AudioMixer::GroupGain(MixerGroup group) const {
  const auto index = static_cast<std::size_t>(group);
  return current[0] * current[1 + index] * player[index];
}

void AudioMixer::Register(AudioSource& source) { sources.push_back(&source); }

void AudioMixer::Unregister(AudioSource& source) { std::erase(sources, &source); }

void AudioMixer::Apply(const Volumes& volumes) {
  current = volumes;
  for (AudioSource* source : sources) source->RefreshGain();
}

}  // namespace vel
