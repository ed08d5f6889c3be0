/*
 * Turns label text into styled characters in one pass, applying tags as it meets them. ParseMarkup
 * handles sprites itself and hands other tags to Style, which tracks the open colours and bold
 * depth; whatever Style refuses is decoded as ordinary text.
 */
#include "platform/text/TextMarkup.h"

#include <array>
#include <optional>

#include "platform/text/Utf8.h"

namespace vel {

namespace {

// Measured from '<' to '>', so a tag holds at most 23 characters and a sprite name 16.
constexpr std::size_t LONGEST_TAG = 24;
constexpr std::size_t COLOR_NESTING = 16;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts the value with or without double quotes. Without alpha digits channel[3] stays 1 and the
// result has baseAlpha; with 80 and a baseAlpha of 0.5 it is 128 / 255 * 0.5, about 0.25.
std::optional<Color> ParseHexColor(std::string_view hex, float baseAlpha) {
  if (hex.size() >= 2 && hex.front() == '"' && hex.back() == '"') hex = hex.substr(1, hex.size() - 2);
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::array<float, 4> channel{0, 0, 0, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channel[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channel[0], channel[1], channel[2], channel[3] * baseAlpha};
}

struct Style {
  std::array<Color, COLOR_NESTING> colors;
  std::size_t colorDepth = 0;  // colors[0] is the label's own
  int boldDepth = 0;
  bool baseBold = false;

  // Applies the tag between the angle brackets; false when it is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b") {
      // A closing tag with nothing open is still dropped from the text.
      if (boldDepth > 0) --boldDepth;
    } else if (tag == "/color") {
      if (colorDepth > 0) --colorDepth;
    } else if (tag.starts_with("color=")) {
      // Alpha is scaled by the label's own colour, not the enclosing tag's, so nested tags do not
      // compound it.
      const auto color = ParseHexColor(tag.substr(6), colors[0].a);
      if (!color) return false;
      // At full depth the new colour overwrites the top slot, keeping the index within the array.
      if (colorDepth + 1 < colors.size()) ++colorDepth;
      colors[colorDepth] = *color;
    } else {
      return false;
    }
    return true;
  }
  Color CurrentColor() const { return colors[colorDepth]; }
  bool Bold() const { return baseBold || boldDepth > 0; }
};

}  // namespace

void ParseMarkup(std::string_view text, Color base, bool bold, bool richText, std::vector<StyledChar>& out) {
  out.clear();
  Style style;
  style.colors[0] = base;
  style.baseBold = bold;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (richText && text[pos] == '<') {
      const std::size_t close = text.find('>', pos + 1);
      const std::string_view tag =
          close == std::string_view::npos ? std::string_view() : text.substr(pos + 1, close - pos - 1);
      if (tag.starts_with("sprite=") && tag.size() > 7 && close - pos <= LONGEST_TAG) {
        // White keeps the picture's own colours, while base.a lets it fade with the label. The
        // name is a view into text, whose storage must outlive out.
        out.push_back({INLINE_SPRITE, {1, 1, 1, base.a}, false, tag.substr(7)});
        pos = close + 1;
        continue;
      }
      if (close != std::string_view::npos && close - pos <= LONGEST_TAG && style.Apply(tag)) {
        pos = close + 1;
        continue;
      }
    }
    // A '<' that opens no tag is consumed alone, so in "<<b>" the second one still starts bold.
    const char32_t cp = DecodeUtf8(text, pos);
    out.push_back({cp, style.CurrentColor(), style.Bold(), {}});
  }
}

}  // namespace vel
