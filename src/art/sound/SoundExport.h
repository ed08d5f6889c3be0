#pragma once
#include <string>

#include "art/sound/SoundSet.h"
#include "platform/Result.h"

namespace vel {

// Writes every clip of the set as DIR/<clip name>.wav, making DIR if needed.
// Fails with the reason at the first failure.
Status ExportSounds(const SoundSet& sounds, const std::string& dir);
// The same for callers still taking the reason in a string.
inline bool ExportSounds(const SoundSet& sounds, const std::string& dir, std::string& error) {
  return ReasonInto(ExportSounds(sounds, dir), error);
}

}  // namespace vel
