#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/Result.h"
#include "platform/ui/Canvas.h"

namespace vel {

// libjpeg-turbo's working memory beside the picture itself.
inline constexpr long JPEG_DECODER_BUDGET = 16L * 1024 * 1024;
// A progressive JPEG of more scans than this is refused: each scan costs a
// pass over the whole picture, and a few bytes can ask for thousands.
inline constexpr int JPEG_MAX_SCANS = 100;

// A JPEG as RGBA. The size and colour layout are checked before decoding
// starts; data the decoder reports as corrupt fails the whole picture rather
// than showing a part of it.
Result<SpritePixels> DecodeJpeg(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace vel
