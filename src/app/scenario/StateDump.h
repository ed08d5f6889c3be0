#pragma once
#include <nlohmann/json.hpp>

namespace vel {

// The game's state as one JSON object: what scenario scripts print and test.
nlohmann::json DumpState();

}  // namespace vel
