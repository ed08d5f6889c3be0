/*
 * Decodes UTF-8 strictly, one sequence at a time. DecodeSequence judges a sequence and reports its
 * length, and both public functions advance by it. They differ in what a length of 0 leads to: a
 * replacement character and a one-byte step, or an immediate false.
 */
#include "platform/text/Utf8.h"

namespace vel {

namespace {

// Length of the well-formed sequence starting at text[pos], with its code
// point in cp; 0 for a broken, overlong or out-of-range one.
int DecodeSequence(std::string_view text, std::size_t pos, char32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  int length = 0;
  char32_t minimum = 0;
  // The minimum is the smallest code point that needs this length: C0 80 decodes to 0, below 0x80,
  // and is turned down as overlong.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

// The caller keeps pos below text.size(), as the lead byte is read without a check.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  char32_t cp = 0;
  const int length = DecodeSequence(text, pos, cp);
  if (length == 0) {
    ++pos;
    return REPLACEMENT_CHARACTER;
  }
  pos += static_cast<std::size_t>(length);
  return cp;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t cp = 0;
    const int length = DecodeSequence(text, pos, cp);
    if (length == 0) return false;
    pos += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace vel
