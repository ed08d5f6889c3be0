#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

namespace vel {

// The program's audio: the backend sources draw their voices from and the one
// mixer. Without a backend in use, a silent recorder stands in.
class Audio {
 public:
  // The backend must outlive every source created while it is in use.
  static void Use(AudioBackend* backend);
  static AudioBackend& Backend();
  static AudioMixer& Mixer();
  // Runs mixer transitions and delayed starts; once per frame, real seconds.
  static void Advance(double realSeconds);
};

}  // namespace vel
