/*
 * Paints the ball pictures by calculation, without image files. BallSprite treats the square as
 * the front of a unit sphere, asks Pattern for the surface colour at each pixel, then applies
 * light, highlight and edge opacity. Pattern depends only on the ball and the point, so the same
 * arguments give the same picture.
 */
#include "art/BallSprite.h"

#include <algorithm>
#include <cmath>

namespace vel::art {

namespace {

struct Rgb {
  float r, g, b;
};

constexpr float PI = 3.14159265f;
constexpr Rgb WHITE{0.96f, 0.96f, 0.94f};
constexpr Rgb RED{0.9f, 0.2f, 0.18f};
constexpr Rgb TEAL{0.1f, 0.65f, 0.7f};
constexpr Rgb YELLOW{1.0f, 0.82f, 0.2f};
constexpr Rgb NIGHT{0.25f, 0.15f, 0.5f};
constexpr Rgb SPARK{1.0f, 0.95f, 0.7f};
constexpr Rgb DEEP{0.08f, 0.32f, 0.72f};
constexpr Rgb FOAM{0.55f, 0.85f, 1.0f};
constexpr Rgb GOLD{1.0f, 0.72f, 0.1f};
constexpr Rgb SUN{1.0f, 0.9f, 0.45f};
constexpr Rgb GREY{0.6f, 0.6f, 0.62f};

// The ball's colour at a point (x, y, z) of the unit sphere, z towards the viewer.
Rgb Pattern(INVENTORY_OBJECT ball, float x, float y, float z) {
  switch (ball) {
    case INVENTORY_OBJECT::BALL_COMMON_1:
      return std::abs(y) < 0.22f ? WHITE : RED;
    case INVENTORY_OBJECT::BALL_COMMON_2: {
      // Cuts the circle into six sectors of 60 degrees. Straight up, the angle is 1.5 PI after the
      // shift, giving 4.5, so sector 4, YELLOW. An angle of exactly PI can give 6, which the % 6
      // below wraps to 0.
      const int segment = static_cast<int>(std::floor((std::atan2(y, x) + PI) / (PI / 3)));
      const Rgb segments[] = {RED, WHITE, TEAL, WHITE, YELLOW, WHITE};
      return z > 0.93f ? WHITE : segments[segment % 6];
    }
    case INVENTORY_OBJECT::BALL_RARE_1: {
      // The fractional parts repeat a unit cell over the ball, with one spark at the centre of
      // each cell.
      const float sx = std::fmod(std::abs(x * 7.3f + y * 2.1f), 1.0f),
                  sy = std::fmod(std::abs(y * 6.7f), 1.0f);
      return std::hypot(sx - 0.5f, sy - 0.5f) < 0.12f ? SPARK : NIGHT;
    }
    case INVENTORY_OBJECT::BALL_RARE_2:
      return std::sin(y * 14.0f + std::sin(x * 6.0f) * 1.5f) > 0.55f ? FOAM : DEEP;
    case INVENTORY_OBJECT::BALL_LEGENDARY_1: {
      // Eight times the angle makes the cosine peak eight times a turn, hence eight rays.
      const float rays = std::cos(std::atan2(y, x) * 8.0f);
      return std::hypot(x, y) < 0.35f || rays > 0.6f ? SUN : GOLD;
    }
    default:
      return GREY;
  }
}

}  // namespace

std::string BallSpriteName(INVENTORY_OBJECT ball) { return "ball" + std::to_string(static_cast<int>(ball)); }

SpritePixels BallSprite(INVENTORY_OBJECT ball, int size) {
  SpritePixels sprite;
  sprite.width = sprite.height = size;
  sprite.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const float half = size * 0.5f;
  // Light from the upper left, in front.
  const float lx = -0.45f, ly = 0.55f, lz = 0.7f;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Samples pixel centres, with y pointing up: at size 4 the top left pixel is (-0.75, 0.75).
      const float x = (column + 0.5f - half) / half, y = (half - row - 0.5f) / half;
      const float r = std::sqrt(x * x + y * y);
      // Distance to the rim in pixels, so opacity fades over the last pixel inside it.
      const float alpha = std::clamp((1.0f - r) * half, 0.0f, 1.0f);
      // The clamp keeps corners, where r exceeds 1, from taking the root of a negative number.
      const float z = std::sqrt(std::max(0.0f, 1.0f - std::min(1.0f, r * r)));
      const Rgb c = Pattern(ball, x, y, z);
      const float diffuse = std::max(0.0f, x * lx + y * ly + z * lz);
      const float light = 0.35f + 0.65f * diffuse;
      const float shine = std::pow(std::max(0.0f, diffuse), 24.0f) * 0.6f;
      std::uint8_t* p = &sprite.rgba[(static_cast<std::size_t>(row) * size + column) * 4];
      // Light plus shine can exceed 1, which would not fit a byte without the cap.
      p[0] = static_cast<std::uint8_t>(std::min(1.0f, c.r * light + shine) * 255);
      p[1] = static_cast<std::uint8_t>(std::min(1.0f, c.g * light + shine) * 255);
      p[2] = static_cast<std::uint8_t>(std::min(1.0f, c.b * light + shine) * 255);
      p[3] = static_cast<std::uint8_t>(alpha * 255);
    }
  }
  return sprite;
}

}  // namespace vel::art
