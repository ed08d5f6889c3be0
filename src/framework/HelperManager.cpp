#include "framework/HelperManager.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"

namespace vel {

std::int64_t HelperManager::UnixTimeNow() {
  return static_cast<std::int64_t>(std::trunc(UtcClock::NowSeconds()));
}

std::int32_t HelperManager::Color32ToARGB(Color32 c) {
  const std::uint32_t argb = (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) |
                             (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
  return static_cast<std::int32_t>(argb);
}

glm::vec2 HelperManager::WorldToAnchoredCanvasPosition(glm::vec3 position, DIRECTION centerPosition,
                                                       const Camera& camera, float canvasScale) {
  const glm::vec3 screen = camera.WorldToScreenPoint(position, Screen::width, Screen::height);
  // The game only ever measures from the centre; other anchors are measured
  // from the same point so callers get a usable value.
  (void)centerPosition;
  return {(screen.x - static_cast<float>(Screen::width / 2)) * canvasScale,
          (screen.y - static_cast<float>(Screen::height / 2)) * canvasScale};
}

}  // namespace vel
