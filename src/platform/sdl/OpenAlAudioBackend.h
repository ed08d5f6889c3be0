#pragma once
#include <memory>
#include <string>

#include "platform/Result.h"
#include "platform/audio/AudioBackend.h"

namespace vel {

// Voices on the sound card through OpenAL: one source per voice, one buffer
// per clip (16-bit mono, shared by every voice that plays it). Delayed starts
// are run by Advance, so they are as exact as the frame.
class OpenAlAudioBackend : public AudioBackend {
 public:
  // Opens the default device, or says why there is none.
  static Result<std::unique_ptr<OpenAlAudioBackend>> Open();
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  std::unique_ptr<AudioVoice> CreateVoice(std::string name) override;
  void Advance(double realSeconds) override;
  void StopMixing() override;

  std::string DeviceName() const;
  // The first error OpenAL reported, with the step that met it; empty if none.
  // It is also written once to standard error.
  const std::string& FirstError() const { return firstError; }

 private:
  OpenAlAudioBackend();
  class Voice;
  struct Impl;
  friend class Voice;
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void Check(const char* step);

  std::unique_ptr<Impl> impl;
  std::string firstError;
};

}  // namespace vel
