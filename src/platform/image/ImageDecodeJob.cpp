/*
 * Runs DecodeImage on a worker thread; the release store to done publishes decoded to whoever then
 * sees IsDone true.
 */
#include "platform/image/ImageDecodeJob.h"

#include "platform/image/ImageDecode.h"

namespace vel {

// worker is declared last, so the members it uses exist before it starts.
ImageDecodeJob::ImageDecodeJob(std::vector<std::uint8_t> bytes_, int maxSide_)
    : bytes(std::move(bytes_)), maxSide(maxSide_), worker([this] {
        decoded = DecodeImage(bytes, maxSide);
        bytes = {};
        done.store(true, std::memory_order_release);
      }) {}

ImageDecodeJob::~ImageDecodeJob() { worker.join(); }

Result<SpritePixels> ImageDecodeJob::TakePixels() {
  if (!IsDone()) return Fail("the picture is still being decoded");
  return std::move(decoded);
}

}  // namespace vel
