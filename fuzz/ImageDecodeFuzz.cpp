// Feeds arbitrary bytes to the network picture decoder with the game's own
// size limit. A picture it returns must be as large as it says and no larger
// than the limit; anything else it must refuse with a reason.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/image/ImageDecode.h"

namespace {
constexpr int MAX_SIDE = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vel::Result<vel::SpritePixels> decoded = vel::DecodeImage(std::span(data, size), MAX_SIDE);
  if (!decoded.Ok()) {
    if (decoded.Reason().empty()) __builtin_trap();
    return 0;
  }
  const vel::SpritePixels& pixels = decoded.Value();
  if (pixels.width < 1 || pixels.height < 1 || pixels.width > MAX_SIDE || pixels.height > MAX_SIDE)
    __builtin_trap();
  if (pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) __builtin_trap();
  return 0;
}
