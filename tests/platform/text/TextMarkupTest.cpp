/*
 * Runs label text through ParseMarkup and compares what comes out in two strings, the visible
 * characters and one style letter for each of them. A tag that is applied vanishes from both, and
 * one that is not understood stays in as ordinary characters. A separate test covers alpha and a
 * label that is bold to begin with.
 */
#include "platform/text/TextMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 1, 0, 1};

// One letter per character: w white, y yellow, upper case for bold.
std::string Styles(const std::vector<StyledChar>& chars) {
  std::string out;
  for (const StyledChar& c : chars) {
    // A colour other than the two leaves the question mark, which no expected style string
    // contains, so the case fails visibly.
    char s = '?';
    if (c.color == WHITE) s = 'w';
    if (c.color == YELLOW) s = 'y';
    out += c.bold ? static_cast<char>(s - 'a' + 'A') : s;
  }
  return out;
}

std::u32string Codepoints(const std::vector<StyledChar>& chars) {
  std::u32string out;
  for (const StyledChar& c : chars) out += c.codepoint;
  return out;
}

struct MarkupCase {
  const char* name;
  std::string text;
  bool richText;
  std::u32string expectedText;
  std::string expectedStyles;
};

class TextMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(TextMarkupTest, AppliesKnownTagsAndKeepsTheRestAsText) {
  const MarkupCase& c = GetParam();
  std::vector<StyledChar> chars;
  ParseMarkup(c.text, WHITE, false, c.richText, chars);
  EXPECT_EQ(c.expectedText, Codepoints(chars));
  EXPECT_EQ(c.expectedStyles, Styles(chars));
}

// NestedColourAndBold closes bold before the colour opened inside it: a is bold yellow, b only
// yellow and c plain, so the two are tracked apart. The colour in BadColourStays has five hex
// digits, and the two bytes in Utf8InsideTags must give one character with one style.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextMarkupTest,
    ::testing::Values(
        MarkupCase{"Plain", "Go!", true, U"Go!", "www"},
        MarkupCase{"BonusLine", "Drone bonus <color=#ffff00>+12</color>", true, U"Drone bonus +12",
                   "wwwwwwwwwwwwyyy"},
        MarkupCase{"UpperCaseHexAndQuotes", "<color=\"#FFFF00\">a</color>b", true, U"ab", "yw"},
        MarkupCase{"Bold", "a<b>b</b>c", true, U"abc", "wWw"},
        MarkupCase{"NestedColourAndBold", "<b><color=#ffff00>a</b>b</color>c", true, U"abc", "Yyw"},
        MarkupCase{"UnclosedTagRunsToTheEnd", "<color=#ffff00>ab", true, U"ab", "yy"},
        MarkupCase{"StrayClosingTagsAreDropped", "a</color></b>b", true, U"ab", "ww"},
        MarkupCase{"UnknownTagStays", "<i>a", true, U"<i>a", "wwww"},
        MarkupCase{"BadColourStays", "<color=#ffff0>a", true, U"<color=#ffff0>a", "wwwwwwwwwwwwwww"},
        MarkupCase{"LoneAngle", "1 < 2", true, U"1 < 2", "wwwww"},
        MarkupCase{"RichTextOff", "<b>a", false, U"<b>a", "wwww"},
        MarkupCase{"Utf8InsideTags", "<color=#ffff00>\xC3\xA9</color>", true, U"\u00E9", "y"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TextMarkupAlphaTest, TagAlphaScalesWithTheLabel) {
  std::vector<StyledChar> chars;
  ParseMarkup("<color=#ffff0080>a</color>b", Color{1, 1, 1, 0.5f}, true, true, chars);
  ASSERT_EQ(2u, chars.size());
  // Hex 80 is 128, so the tag's alpha is 128/255, about 0.502, and about 0.251 is left after the
  // label's own 0.5.
  EXPECT_NEAR(128.0f / 255.0f * 0.5f, chars[0].color.a, 1e-6f);
  EXPECT_FLOAT_EQ(0.0f, chars[0].color.b);
  EXPECT_EQ((Color{1, 1, 1, 0.5f}), chars[1].color);
  EXPECT_TRUE(chars[0].bold && chars[1].bold) << "a bold label stays bold throughout";
}

}  // namespace
}  // namespace vel
