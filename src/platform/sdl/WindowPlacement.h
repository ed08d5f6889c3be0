#pragma once

namespace vel {

// The smallest window, in logical pixels, in which every menu can still be read and used.
inline constexpr int MIN_WINDOW_WIDTH = 270;
inline constexpr int MIN_WINDOW_HEIGHT = 480;

// A rectangle in pixels: a window on the desktop, or an area inside a window.
struct WindowRect {
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

// The largest portrait window of the game's 9:16 shape that fits the usable
// area (the desktop less its panels) with room left for the title bar and
// borders, centred in that area.
WindowRect PlacePortraitWindow(const WindowRect& usable);

// Where the game shows in a window of the given drawable size: a window wider
// than 9:16 gets the full-height portrait area in its middle, so nothing is
// stretched and no street is seen beyond its edges; any other window is the
// area itself.
WindowRect PortraitArea(int windowWidth, int windowHeight);

}  // namespace vel
