#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/Result.h"
#include "platform/ui/Canvas.h"

namespace vel {

// A PNG or JPEG from outside as RGBA pixels, or the reason there are none. The
// decoders are libpng and libjpeg-turbo, which are made for untrusted input,
// held to limits: the size is read from the header first and a picture wider
// or taller than maxSide is refused before any pixel is decoded; each decoder
// may allocate no more than a fixed budget on top of the pixels themselves,
// and inflates or decodes no more than the header's picture needs.
Result<SpritePixels> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace vel
