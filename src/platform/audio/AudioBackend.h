#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace vel {

// One channel of a backend: a clip with gain, pitch and looping, started now
// or after a delay of real seconds. A voice waiting out its delay counts as
// playing; a paused voice does not.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
  virtual void SetGain(float gain) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void SetLoop(bool loop) = 0;
  // Starts from the beginning, also when already playing.
  virtual void Play(double delaySeconds) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

// Where voices come from: the sound card or a recorder. Advance is called once
// per frame with the real seconds that passed, which runs delayed starts.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // name identifies the voice in recordings and diagnostics.
  virtual std::unique_ptr<AudioVoice> CreateVoice(std::string name) = 0;
  virtual void Advance(double realSeconds) = 0;
  // Stops mixing for good, once the game is done with sound and before its
  // voices go, so letting go of each voice waits for no mixer.
  virtual void StopMixing() {}
};

}  // namespace vel
