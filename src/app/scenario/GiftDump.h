#pragma once
#include <nlohmann/json.hpp>

namespace vel {

// The free gift (seconds until the next one, whether it is ready, the reward
// just opened) and the reminders scheduled (id, delay, title).
void AddGiftState(nlohmann::json& state);

}  // namespace vel
