/*
 * Runs the image decoder over one table of good, cut, oversized and foreign inputs, and checks
 * both its verdict and its appetite for memory. One test decodes each entry in this process and
 * looks at the size or the reason; another decodes each in a forked child and bounds the growth of
 * its address space. Both take the expected verdict from the table, so a new entry is covered by
 * both.
 */
#include "platform/image/ImageDecode.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../../support/LoopbackHttpServer.h"
#include "HostilePictures.h"

namespace vel {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

constexpr int MAX_SIDE = 1024;

struct Picture {
  const char* name;
  // A function, not the bytes, so a picture is built only when its turn comes and the table does
  // not keep them all in memory.
  std::function<std::string()> bytes;
  int shownWidth;  // 0: refused
};

const std::vector<Picture>& Pictures() {
  // The sizes sit on both sides of MAX_SIDE: 1024 is shown, 1025 is refused, for PNG headers and
  // for a complete JPEG alike.
  static const std::vector<Picture> pictures{
      {"decompression bomb", test::DecompressionBombPng, 0},
      {"JPEG whose Huffman table runs off the end", test::OverrunningHuffmanJpeg, 0},
      {"PNG with a lying chunk length", test::LyingChunkLengthPng, 0},
      {"valid 1024x1024 PNG", [] { return test::NoisyPng(1024, 1024); }, 1024},
      {"valid 1024x1024 JPEG", [] { return test::NoisyJpeg(1024, 1024); }, 1024},
      {"valid 3x2 PNG", [] { return test::PngOf(3, 2); }, 3},
      {"PNG cut in its image data", [] { return test::NoisyPng(64, 64).substr(0, 2000); }, 0},
      {"JPEG cut in its scan", [] { return test::NoisyJpeg(64, 64).substr(0, 1500); }, 0},
      {"PNG cut after its signature", [] { return test::PngOf(4, 4).substr(0, 12); }, 0},
      {"JPEG signature and nothing more", [] { return std::string("\xff\xd8\xff\xe0"); }, 0},
      {"header claims 1025 wide", [] { return test::PngHeaderClaiming(1025, 10); }, 0},
      {"header claims 100000 high", [] { return test::PngHeaderClaiming(10, 100000); }, 0},
      {"JPEG of 1025x8", [] { return test::NoisyJpeg(1025, 8); }, 0},
      {"a GIF", [] { return std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;"); }, 0},
      {"text", [] { return std::string("hello, this is no picture"); }, 0},
      {"empty", [] { return std::string(); }, 0},
  };
  return pictures;
}

TEST(ImageDecodeTest, EachPictureIsShownOrFailsWithAReason) {
  for (const Picture& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    const Result<SpritePixels> pixels = DecodeImage(Bytes(picture.bytes()), MAX_SIDE);
    if (picture.shownWidth == 0) {
      EXPECT_FALSE(pixels.Ok());
      EXPECT_FALSE(pixels.Reason().empty());
      // A refused picture has no pixels to look at.
      continue;
    }
    ASSERT_TRUE(pixels.Ok()) << pixels.Reason();
    EXPECT_EQ(picture.shownWidth, pixels.Value().width);
    EXPECT_EQ(static_cast<std::size_t>(pixels.Value().width) * pixels.Value().height * 4,
              pixels.Value().rgba.size());
  }
}

TEST(ImageDecodeTest, DecodesTheColoursOfAPng) {
  const Result<SpritePixels> pixels = DecodeImage(Bytes(test::PngOf(2, 2)), MAX_SIDE);
  ASSERT_TRUE(pixels.Ok()) << pixels.Reason();
  // 2 x 2 pixels of 4 bytes make 16 bytes, all expected to be 200, alpha included.
  EXPECT_EQ((std::vector<std::uint8_t>(16, 200)), pixels.Value().rgba);
}

// The highest the process's address space has reached, in bytes.
std::size_t PeakAddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The figure follows the 7 characters of the label and is in kB; stoull skips the blanks
    // before it and stops at the unit. So 12345 kB gives 12641280 bytes.
    if (line.rfind("VmPeak:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// Every picture, the hostile ones too, is decoded within 64 MiB of address
// space: each in a child of its own, whose peak is its own.
TEST(ImageDecodeTest, NoPictureTakesMoreThan64MiB) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own reservations hide the decoder's";
#endif
  constexpr std::size_t LIMIT = 64u * 1024 * 1024;
  for (const Picture& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    // Built before the fork, so the cost of making the picture is not counted as the decoder's.
    const std::vector<std::uint8_t> bytes = Bytes(picture.bytes());
    int pipe[2];
    ASSERT_EQ(0, ::pipe(pipe));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through the pipe and its exit code, and leaves by _exit so that it does
    // not run the parent's exit handlers or flush its copied buffers.
    if (child == 0) {
      const std::size_t before = PeakAddressSpace();
      const bool shown = DecodeImage(bytes, MAX_SIDE).Ok();
      // A peak does not fall, so memory the decoder has already given back is counted too.
      const std::size_t grown = PeakAddressSpace() - before;
      (void)!::write(pipe[1], &grown, sizeof grown);
      ::_exit(shown ? 0 : 1);
    }
    ::close(pipe[1]);
    std::size_t grown = 0;
    // The write end was closed here first. If the child dies before reporting, read then meets the
    // end and returns 0, which fails the check instead of blocking.
    ASSERT_EQ(static_cast<ssize_t>(sizeof grown), ::read(pipe[0], &grown, sizeof grown));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // False when a signal ended the child, so a crash in the decoder is not mistaken for a
    // refusal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(picture.shownWidth != 0, WEXITSTATUS(status) == 0);
    EXPECT_LT(grown, LIMIT) << "the decoder's address space grew by " << grown / (1024 * 1024) << " MiB";
  }
}

}  // namespace
}  // namespace vel
