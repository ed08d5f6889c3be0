/*
 * Makes picture files in memory as byte strings. Good ones are noise encoded by stb; bad ones are
 * put together by hand from a PNG start, chunks and raw deflate data, so that single fields can be
 * made to lie while the rest stays well formed. The noise has a fixed seed, so each run gets the
 * same pixels.
 */
#include "HostilePictures.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vel::test {

namespace {

// Highest byte first, as PNG and the zlib checksum want it: 13 becomes 00 00 00 0d.
void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The declared length is written as given, without a look at the data, so a caller can state a
// false one. The CRC covers type and data but not the length, so it stays correct either way.
void PutChunk(std::string& png, const char* type, const std::string& data, std::uint32_t declaredLength) {
  PutU32(png, declaredLength);
  std::string body = type + data;
  png += body;
  PutU32(png, static_cast<std::uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

std::string PngStart(int width, int height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  // The length is given because the text holds zero bytes, where a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header, 13);
  return png;
}

// Raw deflate blocks for bytes zeros, flushed so that copies of them follow one another.
std::string ZeroBlocks(std::size_t bytes) {
  z_stream stream{};
  // Negative window bits give raw deflate without header or checksum; the caller adds those once
  // around many copies.
  deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::vector<unsigned char> zeros(bytes, 0);
  std::vector<unsigned char> out(deflateBound(&stream, static_cast<uLong>(bytes)) + 64);
  stream.next_in = zeros.data();
  stream.avail_in = static_cast<uInt>(zeros.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // A full flush ends on a byte boundary and forgets earlier data, so each copy decodes by itself.
  // Z_FINISH would mark the block as the last and end the stream after one copy.
  deflate(&stream, Z_FULL_FLUSH);
  const std::string blocks(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
  deflateEnd(&stream);
  return blocks;
}

std::string Encoded(int width, int height, bool jpeg) {
  std::mt19937 noise(7);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  for (auto& p : pixels) p = static_cast<unsigned char>(noise());
  std::string out;
  const auto write = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
  };
  if (jpeg) {
    stbi_write_jpg_to_func(write, &out, width, height, 4, pixels.data(), 90);
  } else {
    stbi_write_png_to_func(write, &out, width, height, 4, pixels.data(), width * 4);
  }
  return out;
}

}  // namespace

std::string DecompressionBombPng() {
  constexpr std::size_t SEGMENT = 8u * 1024 * 1024;
  // 232 segments of 8 MiB inflate to 1856 MiB, while 1024 rows of 1 + 4096 bytes need only
  // 4195328.
  constexpr int SEGMENTS = 232;
  const std::string blocks = ZeroBlocks(SEGMENT);
  std::string data("\x78\xda", 2);
  for (int i = 0; i < SEGMENTS; ++i) data += blocks;
  data += std::string("\x03\x00", 2);  // the last block, empty
  // The checksum of n zero bytes: its low half stays 1, its high half is n.
  PutU32(data, static_cast<std::uint32_t>(((SEGMENT * SEGMENTS) % 65521) << 16 | 1));
  std::string png = PngStart(1024, 1024);
  PutChunk(png, "IDAT", data, static_cast<std::uint32_t>(data.size()));
  PutChunk(png, "IEND", "", 0);
  return png;
}

std::string LyingChunkLengthPng() {
  std::string png = PngStart(64, 32);
  std::string data = ZeroBlocks(64);
  PutChunk(png, "IDAT", data, 0x4BB00000u);
  // The larger size is taken, so this can only pad with zeros and never cuts the chunk.
  png.resize(std::max<std::size_t>(png.size(), 149), '\0');
  return png;
}

std::string OverrunningHuffmanJpeg() { return std::string("\xff\xd8\xff\xc4\x1e\x00\x00\x02\xff", 9); }

std::string NoisyPng(int width, int height) { return Encoded(width, height, false); }

std::string NoisyJpeg(int width, int height) { return Encoded(width, height, true); }

}  // namespace vel::test
