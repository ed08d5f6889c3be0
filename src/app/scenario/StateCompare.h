#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Result.h"

namespace vel {

// Compares a field of a state dump, named by its path ("player.items.1"),
// with an expected value by op: ==, !=, <, <=, >, >= (numbers by value,
// anything else as text, ordered only as numbers), contains or !contains (a
// list). A mismatch, or a field that is not there, fails saying why.
Status CompareField(const nlohmann::json& state, const std::string& field, const std::string& op,
                    const std::string& expected);
bool IsComparison(const std::string& op);

}  // namespace vel
