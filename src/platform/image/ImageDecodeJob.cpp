#include "platform/image/ImageDecodeJob.h"

#include "platform/image/ImageDecode.h"

namespace vel {

ImageDecodeJob::ImageDecodeJob(std::vector<std::uint8_t> bytes_, int maxSide_)
    : bytes(std::move(bytes_)), maxSide(maxSide_), worker([this] {
        pixels = DecodeImage(bytes, maxSide, error);
        bytes = {};
        done.store(true, std::memory_order_release);
      }) {}

ImageDecodeJob::~ImageDecodeJob() { worker.join(); }

std::optional<SpritePixels> ImageDecodeJob::TakePixels() {
  if (!IsDone()) return std::nullopt;
  return std::move(pixels);
}

}  // namespace vel
