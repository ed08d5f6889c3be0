#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/Result.h"
#include "platform/ui/Canvas.h"

namespace vel {

// libpng's own allocations (its structures, row buffers, the inflate window,
// ancillary chunks) stay within this many bytes, whatever the file says.
inline constexpr std::size_t PNG_DECODER_BUDGET = 4 * 1024 * 1024;
// The largest ancillary chunk libpng is allowed to keep.
inline constexpr std::size_t PNG_MAX_CHUNK_BYTES = 256 * 1024;

// A PNG as RGBA, 8 bits a channel. Rows are pulled one at a time into a
// picture sized from the header, so the image data is inflated no further
// than the header's rows need; a file whose image data holds more is refused.
Result<SpritePixels> DecodePng(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace vel
