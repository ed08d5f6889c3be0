#pragma once
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vel {

// Outside JSON text as a value, or nothing when it is not valid JSON or nests
// deeper than maxDepth arrays and objects. Never throws.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, int maxDepth);

}  // namespace vel
