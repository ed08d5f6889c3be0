/*
 * Turns JPEG bytes held in memory into RGBA pixels with libjpeg. DecodeJpeg sets up the error and
 * progress callbacks and owns the decoder's objects, and ReadScanlines makes the libjpeg calls in
 * their required order: create, source, header, start, rows, finish. Failures, whether raised by
 * libjpeg, the callbacks or the size and colour checks, leave a text in JpegErrors and jump back
 * to the top of ReadScanlines, which returns false. DecodeJpeg then frees the decoder and turns
 * that text into the result's error.
 */
#include "platform/image/JpegDecode.h"

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace vel {

namespace {

struct JpegErrors {
  jpeg_error_mgr manager;  // first: libjpeg hands its callbacks a pointer to it
  std::jmp_buf landing;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->landing, 1);
}

// A warning is corrupt data the decoder would paper over with grey.
void OnMessage(j_common_ptr info, int level) {
  // libjpeg gives warnings level -1 and trace messages 0 or more, so traces pass without effect.
  if (level < 0) Fail(info);
}

void OnProgress(j_common_ptr info) {
  auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  // Scan 100 is still decoded; scan 101 ends the picture.
  if (decoder->input_scan_number <= JPEG_MAX_SCANS) return;
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", JPEG_MAX_SCANS);
  std::longjmp(errors->landing, 1);
}

[[noreturn]] void Refuse(JpegErrors& errors, const char* why) {
  std::snprintf(errors.message, sizeof errors.message, "%s", why);
  std::longjmp(errors.landing, 1);
}

// The jump point lives alone in this frame, as libjpeg's errors need.
bool ReadScanlines(jpeg_decompress_struct& info, JpegErrors& errors, jpeg_progress_mgr& progress,
                   std::span<const std::uint8_t> bytes, int maxSide, SpritePixels& pixels) {
  if (setjmp(errors.landing)) return false;
  // Creating clears every field but the error handler.
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = JPEG_DECODER_BUDGET;
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) Refuse(errors, "no picture in the file");
  const auto limit = static_cast<JDIMENSION>(maxSide);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > limit ||
      info.image_height > limit)
    Refuse(errors, "the picture is larger than allowed");
  if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
      info.jpeg_color_space != JCS_RGB)
    Refuse(errors, "the picture's colours are not grey or RGB");
  // Set between reading the header, which puts a default here, and starting, which fixes the
  // output format.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) Refuse(errors, "the picture does not come out as RGBA");
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
  pixels.width = static_cast<int>(info.output_width);
  pixels.height = static_cast<int>(info.output_height);
  pixels.rgba.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    // Rows land directly in the picture: at width 300 the stride is 1200, so row 2 starts at byte
    // 2400.
    JSAMPROW row = pixels.rgba.data() + stride * info.output_scanline;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) Refuse(errors, "the picture ends early");
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

Result<SpritePixels> DecodeJpeg(std::span<const std::uint8_t> bytes, int maxSide) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = Fail;
  errors.manager.emit_message = OnMessage;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnProgress;
  SpritePixels pixels;
  const bool read = ReadScanlines(info, errors, progress, bytes, maxSide, pixels);
  // Runs after success and failure alike; info starts zeroed, so this also holds when creating the
  // decoder itself failed.
  jpeg_destroy_decompress(&info);
  if (!read) return Fail(std::string("the JPEG cannot be decoded: ") + errors.message);
  return pixels;
}

}  // namespace vel
