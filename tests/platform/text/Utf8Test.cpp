/*
 * Feeds well-formed and broken byte strings through the UTF-8 decoder and compares the resulting
 * code points with a table. A helper calls the decoder with one running position until the text is
 * used up, and the parameterized test runs that helper once per table row. The broken rows fix the
 * recovery rule: a byte that cannot be decoded yields one replacement character, and decoding goes
 * on with the byte after it.
 */
#include "platform/text/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

using ::testing::ElementsAreArray;

std::vector<char32_t> DecodeAll(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // DecodeUtf8 moves pos through its reference parameter. A call that left it in place would
    // make this loop endless, so that case is recorded as a failure and ends the loop.
    const std::size_t before = pos;
    out.push_back(DecodeUtf8(text, pos));
    if (pos <= before) ADD_FAILURE() << "decoding did not move on at byte " << before;
    if (pos <= before) break;
  }
  return out;
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::vector<char32_t> expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesOrReplacesAndCarriesOn) {
  EXPECT_THAT(DecodeAll(GetParam().bytes), ElementsAreArray(GetParam().expected));
}

constexpr char32_t R = REPLACEMENT_CHARACTER;

// Replacement goes byte by byte: ED A0 80 would encode a surrogate and gives three replacements,
// while E2 before a bracket gives one and the bracket survives. Two literals are split because a
// hex escape would swallow the b or a that follows it.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Test,
                         ::testing::Values(Utf8Case{"Ascii", "Go!", {U'G', U'o', U'!'}},
                                           Utf8Case{"TwoBytes", "\xC3\xA9t\xC3\xA9", {0xE9, U't', 0xE9}},
                                           Utf8Case{"ThreeBytes", "\xE2\x82\xAC", {0x20AC}},
                                           Utf8Case{
                                               "IconGlyph", "\xEF\x80\x80\xEF\x8B\xBF", {0xF000, 0xF2FF}},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x9A\xB2", {0x1F6B2}},
                                           Utf8Case{"LoneContinuation",
                                                    "a\x80"
                                                    "b",
                                                    {U'a', R, U'b'}},
                                           Utf8Case{"TruncatedAtEnd", "a\xE2\x82", {U'a', R, R}},
                                           Utf8Case{"BrokenInTheMiddle", "\xE2(b", {R, U'(', U'b'}},
                                           Utf8Case{"Overlong", "\xC0\xAF", {R, R}},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                                           Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", {R, R, R, R}},
                                           Utf8Case{"InvalidLead",
                                                    "\xFF"
                                                    "a",
                                                    {R, U'a'}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vel
