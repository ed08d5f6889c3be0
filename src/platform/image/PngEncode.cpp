/*
 * Checks that the picture's size and pixel bytes agree, then has stb write the PNG piece by piece
 * into a vector.
 */
#include "platform/image/PngEncode.h"

#include <stb/stb_image_write.h>

namespace vel {

std::vector<std::uint8_t> EncodePngRgb(const ScreenPicture& picture) {
  std::vector<std::uint8_t> png;
  // Widened before multiplying, so a large picture does not overflow int.
  const std::size_t expected =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3;
  if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() != expected) return png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  // The flip setting is global in stb, so it is set for each picture; 0 writes the first row at
  // the top.
  stbi_flip_vertically_on_write(0);
  if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 3, picture.rgb.data(),
                              picture.width * 3))
    png.clear();
  return png;
}

}  // namespace vel
