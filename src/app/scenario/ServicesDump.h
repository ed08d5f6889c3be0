#pragma once
#include <nlohmann/json.hpp>

namespace vel {

// Adds the services' state to a dump: the cross-promotion fetch and panel,
// the leaderboards' stored values, the sign-in and the quality level.
void AddServicesState(nlohmann::json& state);

}  // namespace vel
