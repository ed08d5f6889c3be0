#pragma once
#include <string>

#include "platform/audio/AudioClip.h"

namespace vel {

// Writes the clip as a 16-bit PCM mono WAV file. False with the reason on failure.
bool WriteWavFile(const std::string& path, const AudioClip& clip, std::string& error);

}  // namespace vel
