#pragma once
#include <charconv>
#include <string_view>

namespace vel {

// Reads a number that fills the whole text; anything before, after or instead
// of it is an error.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace vel
