#pragma once
#include <nlohmann/json.hpp>

namespace vel {

// The menus that show, the labels as the player reads them, the continue
// counter, the best score and whether the game asked to quit.
void AddUiState(nlohmann::json& state);

}  // namespace vel
