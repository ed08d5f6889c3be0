#pragma once
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "platform/Color.h"

namespace vel {

class Camera;

// Small stateless helpers shared by several managers.
struct HelperManager {
  // Seconds since 1970-01-01 00:00:00 UTC, truncated towards zero.
  static std::int64_t UnixTimeNow();
  // (a << 24) | (r << 16) | (g << 8) | b as a signed 32-bit value.
  static std::int32_t Color32ToARGB(Color32 color);
  // A world point as a canvas position relative to the screen centre.
  static glm::vec2 WorldToAnchoredCanvasPosition(glm::vec3 position, DIRECTION centerPosition,
                                                 const Camera& camera, float canvasScale);
};

}  // namespace vel
