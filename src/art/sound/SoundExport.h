#pragma once
#include <string>

#include "art/sound/SoundSet.h"
#include "platform/Result.h"

namespace vel {

// Writes every clip of the set as DIR/<clip name>.wav, making DIR if needed.
// Fails with the reason at the first failure.
Status ExportSounds(const SoundSet& sounds, const std::string& dir);

}  // namespace vel
