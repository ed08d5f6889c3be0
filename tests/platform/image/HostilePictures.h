#pragma once
#include <cstdint>
#include <string>

namespace vel::test {

// Pictures as a hostile service would send them, and good ones to hold them against.

// A 1024x1024 RGBA PNG of under 2 MiB whose image data inflates to almost 2 GB.
std::string DecompressionBombPng();
// A 64x32 PNG whose image data chunk declares 1.27 GB and the file ends.
std::string LyingChunkLengthPng();
// Nine bytes: a JPEG start, then a Huffman table marker that runs off the end.
std::string OverrunningHuffmanJpeg();
// A real PNG of the size, in noise, so it does not compress to nothing.
std::string NoisyPng(int width, int height);
// A real baseline JPEG of the size.
std::string NoisyJpeg(int width, int height);

}  // namespace vel::test
