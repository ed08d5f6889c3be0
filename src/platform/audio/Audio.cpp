#include "platform/audio/Audio.h"

#include "platform/audio/RecordingAudioBackend.h"

namespace vel {

namespace {

AudioBackend* current = nullptr;

AudioBackend& Silent() {
  // Never destroyed: sources left alive at exit may still release voices.
  static auto* silent = new RecordingAudioBackend(false);
  return *silent;
}

}  // namespace

void Audio::Use(AudioBackend* backend) { current = backend; }

AudioBackend& Audio::Backend() { return current ? *current : Silent(); }

AudioMixer& Audio::Mixer() {
  static auto* mixer = new AudioMixer();  // outlives sources, as above
  return *mixer;
}

void Audio::Advance(double realSeconds) {
  Mixer().Advance(realSeconds);
  Backend().Advance(realSeconds);
}

}  // namespace vel
