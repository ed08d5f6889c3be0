#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace vel {

// One member of a JSON object as text: its key with the quotes, and its value.
// An element of an array has an empty key.
struct JsonMember {
  std::string_view key;
  std::string_view value;
};

// The members of the object, or the elements of the array, that the text
// holds, each its own slice, found by quotes and brackets alone: a damaged
// value spoils its own slice and no other, so each can be parsed by itself.
// A text cut short yields what it holds. Nothing when it is no object or array.
std::optional<std::vector<JsonMember>> SplitJsonMembers(std::string_view text);

}  // namespace vel
