#pragma once
#include <cstdint>
#include <vector>

namespace vel {

// A rendered screen as 8-bit RGB, rows from the top.
struct ScreenPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;

  // Black, of the given size: what a device that draws nothing renders.
  static ScreenPicture Blank(int width, int height) {
    ScreenPicture picture{width, height, {}};
    picture.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    return picture;
  }
};

}  // namespace vel
