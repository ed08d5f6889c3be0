#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace vel {

using BoolList = std::vector<bool>;

// One stored value; the alternative is the value's type in the save file.
using SaveValue =
    std::variant<std::int32_t, std::int64_t, std::uint64_t, float, bool, std::string, glm::vec3, BoolList>;

}  // namespace vel
