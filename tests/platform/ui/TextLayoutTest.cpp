/*
 * Checks where TextLayout breaks lines and where it puts each glyph. Text goes through ParseMarkup
 * to styled characters, Build lays these out in a box with fixed metrics, and the tests read back
 * Lines and Glyphs. Lines hold index ranges into the characters, so a test keeps the same vector
 * for building and for reading. Font size 10 is used throughout, which keeps the expected numbers
 * easy to work out.
 */
#include "platform/ui/TextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

using ::testing::ElementsAreArray;

// Every character half an em wide, bold ones a whole em; lines of 1.2 em.
class FixedMetrics : public GlyphMetrics {
 public:
  float Advance(char32_t, bool bold) override { return bold ? 1.0f : 0.5f; }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return 0.2f; }
  // The gap counts only between lines: two lines at size 10 are 10 + 2 + 10 = 22 high.
  float LineGap() const override { return 0.2f; }
};

std::vector<StyledChar> Chars(std::string_view text) {
  std::vector<StyledChar> chars;
  ParseMarkup(text, Color{1, 1, 1, 1}, false, true, chars);
  return chars;
}

std::vector<std::string> LineTexts(const TextLayout& layout, const std::vector<StyledChar>& chars) {
  std::vector<std::string> out;
  for (const TextLine& line : layout.Lines()) {
    std::string text;
    // end is one past the last character. The cast to char keeps only ASCII intact, which is
    // enough for these texts.
    for (std::size_t i = line.begin; i < line.end; ++i) text += static_cast<char>(chars[i].codepoint);
    out.push_back(text);
  }
  return out;
}

struct BreakCase {
  const char* name;
  std::string text;
  float boxWidth;  // at font size 10 a plain character is 5 wide
  bool wrap;
  std::vector<std::string> lines;
};

class TextLayoutBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextLayoutBreakTest, BreaksWhereTheBoxEnds) {
  const BreakCase& c = GetParam();
  const auto chars = Chars(c.text);
  FixedMetrics metrics;
  TextLayout layout;
  layout.Build(chars, {10.0f, Text::Align::LEFT, Text::VerticalAlign::TOP, c.wrap}, {0, 0, c.boxWidth, 100},
               metrics);
  EXPECT_THAT(LineTexts(layout, chars), ElementsAreArray(c.lines));
}

// In BreaksAtLastSpaceThatFits 30 holds six characters, just "tap to". In
// PathAfterWordsBreaksAtTheLaterPoint eight fit, "at d/vel", and the slash is chosen over the
// earlier space; a slash stays on its line, while a space at a break is dropped. Without a break
// point, as in LongWordBreaksBetweenLetters, 15 takes three letters a line.
INSTANTIATE_TEST_SUITE_P(
    Lines, TextLayoutBreakTest,
    ::testing::Values(
        BreakCase{"FitsOnOneLine", "tap to play", 55, true, {"tap to play"}},
        BreakCase{"ExactFitDoesNotBreak", "abcd", 20, true, {"abcd"}},
        BreakCase{"BreaksAtLastSpaceThatFits", "tap to play", 30, true, {"tap to", "play"}},
        BreakCase{"SpacesAfterTheBreakAreDropped", "ab   cd", 12, true, {"ab", "cd"}},
        BreakCase{"LongWordBreaksBetweenLetters", "abcdefg", 15, true, {"abc", "def", "g"}},
        BreakCase{"LongWordAfterAShortOne", "a bcdefg", 15, true, {"a", "bcd", "efg"}},
        BreakCase{"LeadingSpaceIsNoBreakPoint", " abcd", 15, true, {" ab", "cd"}},
        BreakCase{"PathBreaksAfterASlash", "/data/vel.png", 40, true, {"/data/", "vel.png"}},
        BreakCase{"PathAfterWordsBreaksAtTheLaterPoint", "at d/vel.png", 40, true, {"at d/", "vel.png"}},
        BreakCase{"LeadingSlashIsNoBreakPoint", "/abcdefg", 20, true, {"/abc", "defg"}},
        BreakCase{"SpaceAfterTheSlashWins", "a/b cdefg", 30, true, {"a/b", "cdefg"}},
        BreakCase{"NewlinesAlwaysBreak", "a\nb\n\nc", 100, false, {"a", "b", "", "c"}},
        BreakCase{"NoWrapKeepsOneLine", "tap to play", 10, false, {"tap to play"}},
        BreakCase{"ZeroWidthBoxDoesNotWrap", "tap to", 0, true, {"tap to"}},
        BreakCase{"EmptyText", "", 50, true, {""}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TextLayoutTest, BoldCharactersTakeTheirOwnWidth) {
  const auto chars = Chars("<b>ab</b> cd");
  FixedMetrics metrics;
  TextLayout layout;
  // With plain widths the five characters would be 25 wide and fit on one line; bold makes the
  // first two 20, which leaves room for the space alone.
  layout.Build(chars, {10.0f, Text::Align::LEFT, Text::VerticalAlign::TOP, true}, {0, 0, 25, 100}, metrics);
  EXPECT_THAT(LineTexts(layout, chars), ElementsAreArray({"ab", "cd"}));
  EXPECT_FLOAT_EQ(20.0f, layout.Lines()[0].width);
}

struct PlaceCase {
  const char* name;
  Text::Align align;
  Text::VerticalAlign vertical;
  // The box runs from x 10 to 50. Centred, the first line starts at 10 + (40 - 20) / 2 = 20 and
  // the second at 10 + (40 - 10) / 2 = 25.
  float firstX;         // of the first line, "abcd" (20 wide)
  float secondX;        // of the second line, "ab" (10 wide)
  // y grows upward, and the baseline lies 8 below the top of the line. In the middle the block's
  // top is at 50 + 11 = 61, which gives 53.
  float firstBaseline;  // box from y 0 to 100; block of two lines is 22 high
};

class TextLayoutPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TextLayoutPlaceTest, AlignsEachLineAndTheBlock) {
  const PlaceCase& c = GetParam();
  // The three trailing spaces must not count towards the width, or the first line would be 35 wide
  // and stand elsewhere when centred or right-aligned.
  const auto chars = Chars("abcd   \nab");
  FixedMetrics metrics;
  TextLayout layout;
  layout.Build(chars, {10.0f, c.align, c.vertical, true}, {10, 0, 40, 100}, metrics);
  const auto& glyphs = layout.Glyphs();
  ASSERT_EQ(9u, glyphs.size()) << "trailing spaces are placed, the newline is not";
  EXPECT_FLOAT_EQ(c.firstX, glyphs[0].x);
  EXPECT_FLOAT_EQ(c.firstX + 5.0f, glyphs[1].x);
  // Index 7 is the a of the second line, after four letters and three spaces.
  EXPECT_FLOAT_EQ(c.secondX, glyphs[7].x);
  EXPECT_FLOAT_EQ(c.firstBaseline, glyphs[0].baseline);
  EXPECT_FLOAT_EQ(c.firstBaseline - 12.0f, glyphs[7].baseline) << "lines are 1.2 em apart";
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextLayoutPlaceTest,
    ::testing::Values(PlaceCase{"TopLeft", Text::Align::LEFT, Text::VerticalAlign::TOP, 10, 10, 92},
                      PlaceCase{"MiddleCenter", Text::Align::CENTER, Text::VerticalAlign::MIDDLE, 20, 25, 53},
                      PlaceCase{"BottomRight", Text::Align::RIGHT, Text::VerticalAlign::BOTTOM, 30, 40, 14}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TextLayoutTest, TextTallerThanTheBoxOverflowsAroundItsAlignment) {
  const auto chars = Chars("a\nb\nc");
  FixedMetrics metrics;
  TextLayout layout;
  layout.Build(chars, {10.0f, Text::Align::LEFT, Text::VerticalAlign::MIDDLE, true}, {0, 0, 50, 10}, metrics);
  // Three lines make a block 34 high centred on y 5: from 22 down to -12.
  ASSERT_EQ(3u, layout.Glyphs().size());
  EXPECT_FLOAT_EQ(22.0f - 8.0f, layout.Glyphs()[0].baseline);
  EXPECT_FLOAT_EQ(-12.0f + 2.0f, layout.Glyphs()[2].baseline);
}

}  // namespace
}  // namespace vel
