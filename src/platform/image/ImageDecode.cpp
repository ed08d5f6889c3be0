/*
 * Turns untrusted image bytes into RGBA pixels through checks that run from cheap to costly:
 * signature, byte count, header size, then the full decode. Each check guards the next one, so
 * their order matters, and each refusal fills in why.
 */
#include "platform/image/ImageDecode.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <limits>

namespace vel {

namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> JPEG_SIGNATURE{0xff, 0xd8, 0xff};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& signature) {
  // The size is tested first, so input shorter than the signature is never read past its end.
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

std::optional<SpritePixels> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide, std::string& why) {
  // stb reads many more formats; only the two the web serves are let through.
  if (!StartsWith(bytes, PNG_SIGNATURE) && !StartsWith(bytes, JPEG_SIGNATURE)) {
    why = "not a PNG or JPEG image";
    return std::nullopt;
  }
  // stb takes the length as an int, so the cast below needs this bound.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    why = "the image is too large";
    return std::nullopt;
  }
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    why = "the image header cannot be read";
    return std::nullopt;
  }
  // A side equal to maxSide passes: with 4096, a 4096x4096 image is decoded and a 4097x1 one is
  // refused.
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
    why = "the image is " + std::to_string(width) + "x" + std::to_string(height) + ", more than " +
          std::to_string(maxSide) + "x" + std::to_string(maxSide);
    return std::nullopt;
  }
  // The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
  // count.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!decoded) {
    why = std::string("the image cannot be decoded: ") + stbi_failure_reason();
    return std::nullopt;
  }
  SpritePixels pixels;
  pixels.width = width;
  pixels.height = height;
  // Copies the pixels, so stb's buffer can be freed right after.
  pixels.rgba.assign(decoded,
                     decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(decoded);
  return pixels;
}

}  // namespace vel
