#pragma once
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace vel {

// The character that stands for a picture inside a line of text.
inline constexpr char32_t INLINE_SPRITE = 0xFFFC;
// A picture in a line takes this much room, in units of the font size.
inline constexpr float INLINE_SPRITE_ADVANCE = 1.1f;

struct StyledChar {
  char32_t codepoint = 0;
  Color color;
  bool bold = false;
  std::string_view sprite;  // INLINE_SPRITE only: the sprite's name, within the parsed text
};

// Decodes a label's UTF-8 text into characters with their colour and weight.
// With rich text, <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <b> and </b>
// are applied and dropped, and <sprite=NAME> becomes one INLINE_SPRITE; a tag colour's alpha multiplies the
// label's alpha. Anything that is not one of these tags stays as text. out is cleared first.
void ParseMarkup(std::string_view text, Color base, bool bold, bool richText, std::vector<StyledChar>& out);

}  // namespace vel
