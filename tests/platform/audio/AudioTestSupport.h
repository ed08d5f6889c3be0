#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../FrameFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace vel::test {

// A clip of silence-free samples of the given length, for driving voices.
inline std::shared_ptr<const AudioClip> ClipOf(double seconds, const std::string& name = "clip") {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 0.25f);
  return clip;
}

// Frames as the game runs them: the engine's frame, then audio on real time.
class AudioFrameFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    Audio::Use(device.Audio());
    Audio::Mixer().TransitionTo(MixerSnapshot{}, 0);
    Audio::Mixer().SetPlayerVolume(MixerGroup::MUSIC, 1);
    Audio::Mixer().SetPlayerVolume(MixerGroup::EFFECTS, 1);
  }
  void TearDown() override {
    FrameFixture::TearDown();  // destroys the sources while the recorder lives
    Audio::Use(nullptr);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame();
      Audio::Advance(Time::unscaledDeltaTime);
    }
  }

  RecordingAudioBackend& Recorder() { return *device.Audio(); }

  std::vector<std::string> PlayedVoices() {
    std::vector<std::string> names;
    for (const AudioRecord& record : Recorder().Plays()) names.push_back(record.voice);
    return names;
  }
};

}  // namespace vel::test
