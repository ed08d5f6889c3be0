#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/ui/Canvas.h"

namespace vel {

// A PNG or JPEG from outside as RGBA pixels, or nothing with a reason. The
// size is read from the header first: a picture wider or taller than maxSide
// is refused before any pixel is decoded.
std::optional<SpritePixels> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide, std::string& why);

}  // namespace vel
