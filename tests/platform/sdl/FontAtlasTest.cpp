/*
 * Exercises a glyph atlas that bakes characters on demand into one growing page, using the fonts
 * installed on the machine. Find bakes a glyph at its first request and hands back the same entry
 * when asked again, while Version shows whether anything new was baked and Pixels holds the page
 * row by row. The fixture skips its tests where a font is missing; the last test instead supplies
 * missing or unreadable files itself and counts the complaints in the log.
 */
#include "platform/sdl/gl/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vel {
namespace {

// Occurrences of needle in text.
int Count(const std::string& text, const std::string& needle) {
  int count = 0;
  // Moving on by one character, not by the needle's length, also counts overlapping matches: "aa"
  // is found twice in "aaa".
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

bool HasInk(const FontAtlas& atlas, const AtlasGlyph& glyph) {
  for (int row = glyph.y; row < glyph.y + glyph.height; ++row) {
    for (int col = glyph.x; col < glyph.x + glyph.width; ++col) {
      // Rows lie end to end; the cast makes the product a size_t rather than an int.
      if (atlas.Pixels()[static_cast<std::size_t>(row) * atlas.Width() + col] > FontAtlas::FIELD_EDGE)
        return true;
    }
  }
  return false;
}

class FontAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const FontFiles system = FontFiles::System();
    for (const std::string& path : {system.regular, system.bold, system.icons}) {
      // A skip in SetUp keeps the test body from running, so the tests need no such check of their
      // own.
      if (!std::filesystem::exists(path)) GTEST_SKIP() << "font not installed: " << path;
    }
  }
  std::ostringstream log;
};

TEST_F(FontAtlasTest, BakesEachCharacterOnceWhenFirstAskedFor) {
  FontAtlas atlas(FontFiles::System(), log);
  ASSERT_TRUE(atlas.Available());
  EXPECT_TRUE(log.str().empty()) << log.str();
  EXPECT_EQ(0u, atlas.Version()) << "nothing is baked before it is needed";

  const AtlasGlyph* a = atlas.Find(U'A', false);
  ASSERT_NE(nullptr, a);
  EXPECT_GT(a->width, 0);
  EXPECT_GT(a->advance, 0.4f);
  EXPECT_LT(a->advance, 1.0f);
  EXPECT_GT(a->top, 0.6f) << "a capital stands about three quarters of an em above the baseline";
  EXPECT_TRUE(HasInk(atlas, *a));
  const auto version = atlas.Version();
  EXPECT_EQ(a, atlas.Find(U'A', false));
  EXPECT_EQ(version, atlas.Version()) << "asking again bakes nothing";

  const AtlasGlyph* space = atlas.Find(U' ', false);
  ASSERT_NE(nullptr, space);
  EXPECT_EQ(0, space->width) << "a space only moves the pen";
  EXPECT_GT(space->advance, 0.0f);

  const AtlasGlyph* bold = atlas.Find(U'A', true);
  ASSERT_NE(nullptr, bold);
  EXPECT_NE(a, bold);
  EXPECT_GT(bold->advance, a->advance) << "the bold face is wider";
}

TEST_F(FontAtlasTest, IconCodepointsComeFromTheIconFont) {
  FontAtlas atlas(FontFiles::System(), log);
  const AtlasGlyph* gift = atlas.Find(0xF06B, false);
  ASSERT_NE(nullptr, gift);
  EXPECT_GT(gift->width, 0);
  EXPECT_TRUE(HasInk(atlas, *gift));
  EXPECT_EQ(gift, atlas.Find(0xF06B, true)) << "icons have one weight";
}

TEST_F(FontAtlasTest, UnknownCharactersShowTheReplacementMark) {
  FontAtlas atlas(FontFiles::System(), log);
  const AtlasGlyph* unknown = atlas.Find(0x10FFFD, false);
  ASSERT_NE(nullptr, unknown);
  EXPECT_GT(unknown->width, 0);
}

TEST_F(FontAtlasTest, PageGrowsAndKeepsWhatWasBaked) {
  FontAtlas atlas(FontFiles::System(), log);
  // A copy, not the pointer, so the later comparison is with the coordinates as they stood before
  // the page grew.
  const AtlasGlyph first = *atlas.Find(U'W', true);
  const std::size_t firstPixel = static_cast<std::size_t>(first.y) * atlas.Width() + first.x;
  // Only the glyph's top row is saved, as bytes, because an iterator into Pixels could not be
  // relied on after growth.
  std::vector<std::uint8_t> firstRow(atlas.Pixels().begin() + firstPixel,
                                     atlas.Pixels().begin() + firstPixel + first.width);
  const int startArea = atlas.Width() * atlas.Height();
  // Latin letters in both weights fill more than the first page.
  for (char32_t c = 0x20; c < 0x180; ++c) {
    atlas.Find(c, false);
    atlas.Find(c, true);
  }
  ASSERT_GT(atlas.Width() * atlas.Height(), startArea);
  const AtlasGlyph* again = atlas.Find(U'W', true);
  EXPECT_EQ(first.x, again->x);
  EXPECT_EQ(first.y, again->y);
  // The offset is worked out afresh since a wider page moves the same x and y to another index:
  // (3, 2) is at 131 for a width of 64 and at 259 for 128.
  const std::size_t pixel = static_cast<std::size_t>(again->y) * atlas.Width() + again->x;
  EXPECT_TRUE(std::equal(firstRow.begin(), firstRow.end(), atlas.Pixels().begin() + pixel));
  EXPECT_EQ(static_cast<std::size_t>(atlas.Width()) * atlas.Height(), atlas.Pixels().size());
}

TEST(FontAtlasMissingTest, MissingFilesAreReportedOnceAndTheirCharactersSkipped) {
  const FontFiles system = FontFiles::System();
  struct Case {
    const char* name;
    FontFiles files;
    bool text, icons;
    int reports;
  };
  const std::string missing = "/nonexistent/vellorin/font.ttf";
  const std::string notAFont = (std::filesystem::temp_directory_path() / "vellorin-not-a-font.ttf").string();
  std::ofstream(notAFont) << "plain words, no tables";
  const Case cases[] = {
      {"NoFontsAtAll", {missing, missing, missing}, false, false, 3},
      {"NoIconFont", {system.regular, system.bold, missing}, true, false, 1},
      {"NoBoldFallsBackToRegular", {system.regular, missing, system.icons}, true, true, 1},
      {"NotAFont", {notAFont, system.bold, system.icons}, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!std::filesystem::exists(system.regular)) GTEST_SKIP() << "fonts not installed";
    std::ostringstream log;
    FontAtlas atlas(c.files, log);
    // Three rounds of requests show that a report is made per file and does not repeat with each
    // lookup.
    for (int i = 0; i < 3; ++i) {
      // The bold letter is asked for, so a missing bold file must fall back to the regular face,
      // and an unreadable regular file must leave bold working.
      EXPECT_EQ(c.text, atlas.Find(U'A', true) != nullptr);
      EXPECT_EQ(c.icons, atlas.Find(0xF06B, false) != nullptr);
    }
    EXPECT_EQ(c.text, atlas.Available());
    EXPECT_EQ(c.reports, Count(log.str(), "vellorin: font file")) << log.str();
  }
}

}  // namespace
}  // namespace vel
