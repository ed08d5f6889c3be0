/*
 * Checks a rectangle packer from its answers: places must not overlap, must lie inside the final
 * page, and must stay valid while the page grows up to its limit.
 */
#include "platform/sdl/gl/AtlasPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace vel {
namespace {

struct Placed {
  int x, y, w, h;
};

bool Overlap(const Placed& a, const Placed& b) {
  // Strict comparisons let neighbours share an edge: spans 0 to 6 and 6 to 13 do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(AtlasPackerTest, PlacesWithoutOverlapAndGrowsKeepingEarlierPlaces) {
  AtlasPacker packer(64, 64, 256);
  std::vector<Placed> placed;
  // Glyph-like sizes, enough to need more than the first page.
  for (int i = 0; i < 120; ++i) {
    // Widths run from 6 to 14 and heights from 10 to 22, 18,987 pixels in all against 4,096 on the
    // first page.
    const int w = 6 + i % 9, h = 10 + (i * 7) % 13;
    const auto slot = packer.Place(w, h);
    ASSERT_TRUE(slot) << "rectangle " << i;
    placed.push_back({slot->x, slot->y, w, h});
  }
  EXPECT_GT(packer.Width() * packer.Height(), 64 * 64);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Places recorded before a growth are held against the final size.
    EXPECT_LE(placed[i].x + placed[i].w, packer.Width());
    EXPECT_LE(placed[i].y + placed[i].h, packer.Height());
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(Overlap(placed[i], placed[j])) << "rectangles " << i << " and " << j;
  }
}

TEST(AtlasPackerTest, RefusesWhatTheLargestPageCannotHold) {
  AtlasPacker packer(32, 32, 64);
  EXPECT_FALSE(packer.Place(65, 4)) << "wider than the largest page";
  int placedCount = 0;
  while (packer.Place(16, 16)) ++placedCount;
  EXPECT_EQ(16, placedCount) << "a full 64 x 64 page holds sixteen 16 x 16 rectangles";
  EXPECT_EQ(64, packer.Width());
  EXPECT_EQ(64, packer.Height());
}

TEST(AtlasPackerTest, EmptyRectanglesTakeNoRoom) {
  AtlasPacker packer(16, 16, 16);
  EXPECT_TRUE(packer.Place(0, 10));
  ASSERT_TRUE(packer.Place(16, 16)) << "the page is still free";
}

}  // namespace
}  // namespace vel
