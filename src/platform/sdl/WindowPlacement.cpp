#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

namespace vel {

namespace {

constexpr int ASPECT_WIDTH = 9;
constexpr int ASPECT_HEIGHT = 16;
// Below this many 9:16 steps (36 x 64) a window shows nothing worth seeing.
constexpr int MIN_STEPS = 4;

}  // namespace

WindowRect PlacePortraitWindow(const WindowRect& usable) {
  // Margins grow with the screen, since title bars grow with HiDPI scaling.
  const int marginY = std::max(32, usable.height / 20);
  const int marginX = std::max(16, usable.width / 40);
  const int roomX = usable.width - 2 * marginX;
  const int roomY = usable.height - 2 * marginY;
  // Whole steps keep the shape exactly 9:16.
  const int steps = std::max(MIN_STEPS, std::min(roomX / ASPECT_WIDTH, roomY / ASPECT_HEIGHT));
  WindowRect window;
  window.width = steps * ASPECT_WIDTH;
  window.height = steps * ASPECT_HEIGHT;
  window.x = usable.x + (usable.width - window.width) / 2;
  window.y = usable.y + (usable.height - window.height) / 2;
  return window;
}

WindowRect PortraitArea(int windowWidth, int windowHeight) {
  const WindowRect whole{0, 0, windowWidth, windowHeight};
  if (windowWidth <= 0 || windowHeight <= 0) return whole;
  if (windowWidth * ASPECT_HEIGHT <= windowHeight * ASPECT_WIDTH) return whole;
  // Rounded to the nearest pixel: a 9:16 window keeps its whole width.
  const int width = (windowHeight * ASPECT_WIDTH * 2 + ASPECT_HEIGHT) / (ASPECT_HEIGHT * 2);
  return {(windowWidth - width) / 2, 0, width, windowHeight};
}

}  // namespace vel
