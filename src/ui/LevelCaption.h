#pragma once
#include <string>

namespace vel {

// "LEVEL 2" in the player's language, for the level change's caption and the level overlay.
void WriteLevelCaption(std::string& out, int level);

}  // namespace vel
