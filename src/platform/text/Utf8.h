#pragma once
#include <cstddef>
#include <string_view>

namespace vel {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Reads the code point starting at text[pos] and moves pos past it. A broken,
// overlong or out-of-range sequence gives U+FFFD and skips one byte, so the
// next character is still found.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// True when the whole text is well-formed UTF-8 by the same rules.
bool IsValidUtf8(std::string_view text);

}  // namespace vel
