#pragma once
#include <string>

#include "art/sound/SoundSet.h"

namespace vel {

// Writes every clip of the set as DIR/<clip name>.wav, making DIR if needed.
// False with the reason at the first failure.
bool ExportSounds(const SoundSet& sounds, const std::string& dir, std::string& error);

}  // namespace vel
