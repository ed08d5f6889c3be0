/*
 * Checks that DecodeImage turns small pictures into RGBA bytes and refuses everything else with a
 * reason. The pictures are built in memory by helpers, some with a header that claims more than
 * the data holds.
 */
#include "platform/image/ImageDecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/LoopbackHttpServer.h"

namespace vel {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ImageDecodeTest, DecodesSmallPicturesAndRefusesTheRestBeforeDecoding) {
  std::string why;
  // The limit of 1024 applies to each side and is itself allowed, as the picture 1024 wide shows.
  // Four bytes per pixel make 24 for 3 by 2.
  const auto good = DecodeImage(Bytes(test::PngOf(3, 2)), 1024, why);
  ASSERT_TRUE(good) << why;
  EXPECT_EQ(3, good->width);
  EXPECT_EQ(2, good->height);
  EXPECT_EQ(3u * 2u * 4u, good->rgba.size());
  EXPECT_TRUE(DecodeImage(Bytes(test::PngOf(1024, 1)), 1024, why)) << why;

  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {
      {"text", "hello, this is no picture"},
      {"empty", ""},
      {"header claims 1025 wide", test::PngHeaderClaiming(1025, 10)},
      {"header claims 100000 high", test::PngHeaderClaiming(10, 100000)},
      {"PNG cut after its signature", test::PngOf(4, 4).substr(0, 12)},
      {"JPEG signature and nothing more", "\xff\xd8\xff\xe0"},
      {"a GIF, which stb could read", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
  };
  for (const auto& c : refused) {
    // Cleared each time, so a reason left by the case before cannot pass for this one's.
    why.clear();
    EXPECT_FALSE(DecodeImage(Bytes(c.bytes), 1024, why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
}

}  // namespace
}  // namespace vel
