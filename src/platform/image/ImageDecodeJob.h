#pragma once
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/Result.h"
#include "platform/ui/Canvas.h"

namespace vel {

// Decodes one picture from outside on a thread of its own, so no frame waits
// for a decoder; the frame loop asks IsDone as it does of a request. Going
// away waits for the decoder, whose limits keep that short.
class ImageDecodeJob {
 public:
  ImageDecodeJob(std::vector<std::uint8_t> bytes, int maxSide);
  ~ImageDecodeJob();
  ImageDecodeJob(const ImageDecodeJob&) = delete;
  ImageDecodeJob& operator=(const ImageDecodeJob&) = delete;

  bool IsDone() const { return done.load(std::memory_order_acquire); }
  // Once done, and once: the picture, or the reason there is none.
  Result<SpritePixels> TakePixels();

 private:
  std::vector<std::uint8_t> bytes;
  int maxSide;
  Result<SpritePixels> decoded = Fail("the picture is still being decoded");
  std::atomic<bool> done{false};
  std::thread worker;
};

}  // namespace vel
