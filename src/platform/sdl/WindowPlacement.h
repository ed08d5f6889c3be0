#pragma once

namespace vel {

// A rectangle on the desktop, in screen coordinates.
struct WindowRect {
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

// The largest portrait window of the game's 9:16 shape that fits the usable
// area (the desktop less its panels) with room left for the title bar and
// borders, centred in that area.
WindowRect PlacePortraitWindow(const WindowRect& usable);

}  // namespace vel
