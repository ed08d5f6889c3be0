#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Result.h"

namespace vel {

struct ClipFormat {
  int width = 540, height = 960;
  // The frames handed in, when they are smaller than the clip: each is laid
  // in the clip's middle, on black. Even sides; zero for the clip's own size.
  int pictureWidth = 0, pictureHeight = 0;
  int framesPerSecond = 60;
  int PictureWidth() const { return pictureWidth > 0 ? pictureWidth : width; }
  int PictureHeight() const { return pictureHeight > 0 ? pictureHeight : height; }
  // Opus plays at 48 kHz; the sound goes in as mono at this rate.
  static constexpr int SAMPLE_RATE = 48000;
};

// A WebM clip being written: VP9 video from RGBA frames and Opus sound from
// mono samples, through FFmpeg's libraries. Frames follow each other at the
// format's rate; sound is laid down as it comes.
class ClipWriter {
 public:
  // Whether this machine's libraries have the VP9 and Opus encoders and the WebM muxer.
  static bool EncodersAvailable();
  // The writer, or why the clip cannot be started at path.
  static Result<std::unique_ptr<ClipWriter>> Open(const std::string& path, const ClipFormat& format);
  ~ClipWriter();
  ClipWriter(const ClipWriter&) = delete;
  ClipWriter& operator=(const ClipWriter&) = delete;

  // The next video frame: the picture's width × height RGBA pixels, rows from the bottom as GL reads them.
  Status AddFrame(std::span<const std::uint8_t> rgbaBottomUp);
  // More of the sound track: mono samples in [-1, 1].
  Status AddSound(std::span<const float> samples);
  // Flushes both encoders and closes the file; without it the file is left half-written.
  Status Finish();
  long FramesWritten() const { return frames; }

 private:
  struct Impl;
  explicit ClipWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
  long frames = 0;
};

}  // namespace vel
