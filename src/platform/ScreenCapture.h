#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace vel {

// The rendered screen as 8-bit RGB, rows from the top.
struct ScreenPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
};

// A request for the screen as drawn: the device answers it once it has drawn
// the frame in which it was asked for, and the picture waits to be taken.
class ScreenCapture {
 public:
  static void Request() {
    requested = true;
    picture.reset();
  }
  static bool Requested() { return requested; }
  static void Deliver(ScreenPicture shot) {
    requested = false;
    picture = std::move(shot);
  }
  // The picture, once; none when the device has not answered.
  static std::optional<ScreenPicture> Take() {
    std::optional<ScreenPicture> taken = std::move(picture);
    picture.reset();
    return taken;
  }

 private:
  static inline bool requested = false;
  static inline std::optional<ScreenPicture> picture;
};

}  // namespace vel
