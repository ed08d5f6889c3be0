#pragma once
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace vel::test {

// A pixel's colour in 8-bit channels.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool Near(Rgb other, int tolerance) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
  }
};

// A PNG file read back as 8-bit RGB, rows from the top.
struct Picture {
  int width = 0, height = 0;
  int channels = 0;  // as the file stores them
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};

  static Picture Load(const std::string& path) {
    Picture picture;
    stbi_info(path.c_str(), &picture.width, &picture.height, &picture.channels);
    int read = 0;
    picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &read, 3));
    return picture;
  }
  explicit operator bool() const { return pixels != nullptr; }
  Rgb At(int x, int y) const {
    const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

}  // namespace vel::test
