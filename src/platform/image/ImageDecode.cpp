/*
 * Picks a decoder by the first bytes of the data and passes the bytes and maxSide on unchanged.
 * Data that starts with neither signature is refused.
 */
#include "platform/image/ImageDecode.h"

#include <algorithm>
#include <array>

#include "platform/image/JpegDecode.h"
#include "platform/image/PngDecode.h"

namespace vel {

namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> JPEG_SIGNATURE{0xff, 0xd8, 0xff};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& signature) {
  // The length is tested first, so input shorter than the signature is not read past its end.
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

Result<SpritePixels> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide) {
  if (StartsWith(bytes, PNG_SIGNATURE)) return DecodePng(bytes, maxSide);
  if (StartsWith(bytes, JPEG_SIGNATURE)) return DecodeJpeg(bytes, maxSide);
  return Fail("not a PNG or JPEG image");
}

}  // namespace vel
