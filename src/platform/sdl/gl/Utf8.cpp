/*
 * Decodes one code point at pos, which must lie within the text, and moves pos past it; on
 * malformed input it returns the replacement character and moves one byte only, so that valid
 * characters after the bad byte are still found.
 */
#include "platform/sdl/gl/Utf8.h"

namespace vel {

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return REPLACEMENT_CHARACTER;
  }
  if (pos + length > text.size()) {
    ++pos;
    return REPLACEMENT_CHARACTER;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return REPLACEMENT_CHARACTER;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, surrogates and values beyond Unicode. The bytes C0 80 decode to 0,
  // below the two-byte minimum of 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return REPLACEMENT_CHARACTER;
  }
  pos += length;
  return cp;
}

}  // namespace vel
