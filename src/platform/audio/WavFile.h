#pragma once
#include <string>

#include "platform/Result.h"
#include "platform/audio/AudioClip.h"

namespace vel {

// Writes the clip as a 16-bit PCM mono WAV file, or says why it cannot.
Status WriteWavFile(const std::string& path, const AudioClip& clip);

}  // namespace vel
