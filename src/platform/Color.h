/*
 * Colours as bytes and as floats, with conversion and blending.
 */
#pragma once
#include <cstdint>

namespace vel {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color32&) const = default;
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Color&) const = default;

  // Dividing by 255 maps 0 to 0 and 255 to exactly 1.
  static Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
  // t is not clamped: from 0 to 1 with t = 1.5 gives 1.5.
  static Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
};

}  // namespace vel
