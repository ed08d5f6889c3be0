#pragma once
#include <nlohmann/json.hpp>

namespace vel {

// Adds the run's state to a dump: level, score, deliveries, coins, the
// conveyor, the street's rows, the courier and the cars on the street.
void AddGameplayState(nlohmann::json& state);

}  // namespace vel
