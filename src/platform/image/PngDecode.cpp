#include "platform/image/PngDecode.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vel {

namespace {

// Ancillary chunks libpng may keep (text, palettes, unknown ones); the rest are skipped.
constexpr png_uint_32 MAX_KEPT_CHUNKS = 32;

// Compressed bytes the last row may still read. libpng checks, inside that
// row, that no image data follows it by inflating whatever follows, all of
// it; a bomb is cut off here instead, a few megabytes of zeros in.
constexpr std::size_t LAST_ROW_READS = 64 * 1024;

// What libpng's callbacks share: the bytes, how far they are read (and up to
// where, once the last row is on), what it has allocated, and why it gave up.
struct PngSource {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
  std::size_t readLimit = SIZE_MAX;
  std::size_t allocated = 0;
  char error[160] = {};
};

// Each block carries its size in front of it, so the budget is paid back on free.
constexpr std::size_t BLOCK_HEADER = alignof(std::max_align_t);

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  auto& source = *static_cast<PngSource*>(png_get_mem_ptr(png));
  if (size > PNG_DECODER_BUDGET - source.allocated) return nullptr;
  auto* block = static_cast<unsigned char*>(std::malloc(size + BLOCK_HEADER));
  if (!block) return nullptr;
  std::memcpy(block, &size, sizeof size);
  source.allocated += size;
  return block + BLOCK_HEADER;
}

void Release(png_structp png, png_voidp pointer) {
  if (!pointer) return;
  auto& source = *static_cast<PngSource*>(png_get_mem_ptr(png));
  auto* block = static_cast<unsigned char*>(pointer) - BLOCK_HEADER;
  png_alloc_size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  source.allocated -= size;
  std::free(block);
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto& source = *static_cast<PngSource*>(png_get_error_ptr(png));
  std::snprintf(source.error, sizeof source.error, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  if (length > source.bytes.size() - source.offset) png_error(png, "the file ends early");
  if (source.offset + length > source.readLimit) png_error(png, "the image data goes on past its last row");
  std::memcpy(out, source.bytes.data() + source.offset, length);
  source.offset += length;
}

// Every picture becomes 8-bit RGBA: palettes and grey expanded, 16 bits cut,
// transparency turned into alpha and an opaque alpha added where none is.
void AskForRgba(png_structp png) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
}

// The jump point lives alone in this frame: libpng's errors land here, past
// C frames only, and nothing of this frame is used after landing.
bool ReadRows(png_structp png, png_infop info, int maxSide, PngSource& source, SpritePixels& pixels) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
  png_set_chunk_malloc_max(png, PNG_MAX_CHUNK_BYTES);
  png_set_chunk_cache_max(png, MAX_KEPT_CHUNKS);
  png_read_info(png, info);
  AskForRgba(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "the rows do not come out as RGBA");
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  pixels.rgba.resize(stride * height);
  // Row by row into the picture: the data is inflated only as far as the rows
  // need, and more data than that fails the picture.
  png_set_benign_errors(png, 0);
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      if (pass == passes - 1 && y == height - 1) source.readLimit = source.offset + LAST_ROW_READS;
      png_read_row(png, pixels.rgba.data() + stride * y, nullptr);
    }
  }
  return true;
}

}  // namespace

Result<SpritePixels> DecodePng(std::span<const std::uint8_t> bytes, int maxSide) {
  PngSource source;
  source.bytes = bytes;
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning, &source,
                                             Allocate, Release);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Fail("the PNG decoder cannot start");
  }
  png_set_read_fn(png, &source, ReadBytes);
  SpritePixels pixels;
  const bool read = ReadRows(png, info, maxSide, source, pixels);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return Fail(std::string("the PNG cannot be decoded: ") + source.error);
  return pixels;
}

}  // namespace vel
