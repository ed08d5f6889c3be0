#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/SaveValue.h"
#include "platform/Result.h"

namespace vel {

using StartValues = std::vector<std::pair<std::string, SaveValue>>;

// The saved values a run starts from: the save file's records, with what the
// player data holds in memory and has not written yet put over them.
StartValues GatherStartValues();

// Writes values as the save file of folder, so a game started there reads
// them as a player's own. The start count is one short, so that start makes it whole again.
Status WriteStartSave(const std::string& folder, const StartValues& values);

}  // namespace vel
