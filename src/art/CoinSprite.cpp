/*
 * Paints a round coin into an RGBA byte buffer, working out each pixel on its own from its
 * position on a disc of radius 1. Rim, face or star gives the base colour, a highlight brightens
 * it, and the distance from the edge sets the alpha. Nothing is kept between calls.
 */
#include "art/CoinSprite.h"

#include <algorithm>
#include <cmath>

namespace vel::art {

namespace {

struct Rgb {
  float r, g, b;
};

constexpr Rgb RIM{0.85f, 0.55f, 0.05f};
constexpr Rgb FACE{1.0f, 0.8f, 0.16f};
constexpr Rgb STAR{1.0f, 0.92f, 0.45f};
constexpr float PI = 3.14159265f;

// Distance-like test for a five-pointed star of outer radius 1 around the origin.
bool InStar(float x, float y) {
  const float angle = std::atan2(x, y);
  const float sector = 2 * PI / 5;
  // Folds the angle, which is 0 straight up, into the offset from the nearest tip, at most 36
  // degrees either way.
  const float a = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
  const float r = std::sqrt(x * x + y * y);
  const float inner = 0.45f;
  const float edge = inner + (1.0f - inner) * (1.0f - std::abs(a) / (sector / 2));
  return r < edge;
}

}  // namespace

SpritePixels CoinSprite(int size) {
  SpritePixels sprite;
  sprite.width = sprite.height = size;
  sprite.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const float half = size * 0.5f;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const float x = (column + 0.5f - half) / half, y = (half - row - 0.5f) / half;
      const float r = std::sqrt(x * x + y * y);
      // (1 - r) * half is the distance to the edge in pixels, so alpha fades over the last pixel:
      // with half = 32, r = 0.984375 gives 0.5.
      const float alpha = std::clamp((1.0f - r) * half, 0.0f, 1.0f);
      Rgb c = r > 0.8f ? RIM : FACE;
      if (r <= 0.8f && InStar(x / 0.5f, y / 0.5f)) c = STAR;
      const float shine = std::clamp(1.0f - std::hypot(x + 0.35f, y - 0.4f) * 1.6f, 0.0f, 1.0f) * 0.35f;
      std::uint8_t* p = &sprite.rgba[(static_cast<std::size_t>(row) * size + column) * 4];
      p[0] = static_cast<std::uint8_t>(std::min(1.0f, c.r + shine) * 255);
      p[1] = static_cast<std::uint8_t>(std::min(1.0f, c.g + shine) * 255);
      p[2] = static_cast<std::uint8_t>(std::min(1.0f, c.b + shine) * 255);
      p[3] = static_cast<std::uint8_t>(alpha * 255);
    }
  }
  return sprite;
}

}  // namespace vel::art
