#pragma once
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>

namespace vel {

// Room for any int written out: a sign and every digit.
constexpr std::size_t INT_TEXT_ROOM = std::numeric_limits<int>::digits10 + 2;

// Writes the number's digits after the text, without the heap when the text
// has room for them.
inline void AppendNumber(std::string& text, int value) {
  char digits[INT_TEXT_ROOM];
  const char* end = std::to_chars(digits, digits + INT_TEXT_ROOM, value).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace vel
