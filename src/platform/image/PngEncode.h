#pragma once
#include <cstdint>
#include <vector>

#include "platform/ScreenCapture.h"

namespace vel {

// A picture as PNG, 24-bit RGB without alpha; empty when it cannot be encoded.
std::vector<std::uint8_t> EncodePngRgb(const ScreenPicture& picture);

}  // namespace vel
