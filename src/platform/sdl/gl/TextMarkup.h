#pragma once
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace vel {

struct StyledChar {
  char32_t codepoint = 0;
  Color color;
  bool bold = false;
};

// Decodes a label's UTF-8 text into characters with their colour and weight.
// With rich text, <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <b> and </b>
// are applied and dropped; a tag colour's alpha multiplies the label's alpha.
// Anything that is not one of these tags stays as text. out is cleared first.
void ParseMarkup(std::string_view text, Color base, bool bold, bool richText, std::vector<StyledChar>& out);

}  // namespace vel
