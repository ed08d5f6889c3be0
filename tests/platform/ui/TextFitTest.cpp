/*
 * Checks the font size chosen for a label in a box of given size, using made-up metrics that keep
 * the sums simple. Each case builds a Text component, lets a TextFitter fit it and compares the
 * size and the overflow flag. The group test then uses one fitter on two captions, where Fit looks
 * at a caption alone and Drawn takes the group into account.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextFit.h"

namespace vel {
namespace {

// Every character half an em wide, lines one em high: sizes are easy to check by hand.
class HalfEmMetrics : public GlyphMetrics {
 public:
  float Advance(char32_t, bool) override { return 0.5f; }
  // Ascent and descent add up to 1 with no gap, so two lines at size 30 are exactly 60 high.
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return 0.2f; }
  float LineGap() const override { return 0; }
};

struct FitCase {
  const char* name;
  std::string text;
  float fontSize;
  // A wrapped label shrinks even with shrinkToFit off; the flag matters for a single line. Two
  // words of five in a box 90 wide come down to 90 / 2.5 = 36, the size at which one word fills a
  // line.
  bool wrap;
  bool shrinkToFit;
  CanvasRect box;
  // The expected size. Shrinking stops at MIN_READABLE_FONT_SIZE, unless the label starts smaller:
  // 16 characters in 150 would need 18.75, so a label of size 20 stays at 20 and overflows.
  float fitted;
  bool overflows;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, ALabelIsDrawnAtTheLargestSizeThatFitsDownToTheReadableMinimum) {
  const FitCase& c = GetParam();
  SceneObject& object = SceneObject::Create("Label");
  Text& text = object.AddComponent<Text>();
  text.text = c.text;
  text.fontSize = c.fontSize;
  text.wrap = c.wrap;
  text.shrinkToFit = c.shrinkToFit;
  HalfEmMetrics metrics;
  TextFitter fitter;
  const TextFitResult fit = fitter.Fit(text, c.box, metrics);
  EXPECT_NEAR(c.fitted, fit.fontSize, 0.05f);
  EXPECT_EQ(c.overflows, fit.overflows);
  SceneObject::Destroy(object);
}

// A 40-unit text of ten characters is 200 units wide.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFitTest,
    ::testing::Values(
        FitCase{"FitsAsItIs", "abcdefghij", 40, false, true, {0, 0, 200, 50}, 40, false},
        FitCase{"OneLineShrinksToTheWidth", "abcdefghij", 40, false, true, {0, 0, 160, 50}, 32, false},
        FitCase{"OneLineTooLongEvenAtTheMinimum",
                "abcdefghij",
                40,
                false,
                true,
                {0, 0, 100, 50},
                MIN_READABLE_FONT_SIZE,
                true},
        FitCase{
            "OneLineThatMayNotShrinkOverflows", "abcdefghij", 40, false, false, {0, 0, 160, 50}, 40, true},
        // Two words of five: at 40 each is 100 wide, two lines 80 high.
        FitCase{"WrapsAtTheSpaceIntoTwoLines", "abcde fghij", 40, true, false, {0, 0, 120, 80}, 40, false},
        FitCase{"ShrinksRatherThanCutAWord", "abcde fghij", 40, true, false, {0, 0, 90, 80}, 36, false},
        FitCase{"ShrinksUntilTheLinesStandInTheHeight",
                "abcde fghij",
                40,
                true,
                false,
                {0, 0, 120, 60},
                30,
                false},
        FitCase{"AWordTooLongAtTheMinimumOverflows",
                "abcdefghijklmnop",
                40,
                true,
                false,
                {0, 0, 150, 80},
                MIN_READABLE_FONT_SIZE,
                true},
        FitCase{"ASmallLabelNeverShrinksBelowItsOwnSize",
                "abcdefghijklmnop",
                20,
                true,
                false,
                {0, 0, 150, 80},
                20,
                true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextSizeGroupTest, SiblingCaptionsAreDrawnAtTheSmallestSizeThatFitsThemAll) {
  SceneObject& row = SceneObject::Create("Row");
  auto& rowRect = row.AddComponent<RectTransform>();
  rowRect.sizeDelta = {400, 100};
  TextSizeGroup& group = row.AddComponent<TextSizeGroup>();
  Text* captions[2];
  const char* words[] = {"short", "a longer one"};
  for (int i = 0; i < 2; ++i) {
    SceneObject& button = SceneObject::Create("Caption", &row.transform);
    auto& rect = button.AddComponent<RectTransform>();
    rect.sizeDelta = {160, 50};
    Text& text = button.AddComponent<Text>();
    text.text = words[i];
    text.fontSize = 40;
    text.wrap = false;
    text.shrinkToFit = true;
    // The link is made in both directions by hand: the caption names its group, and the group
    // lists the caption.
    text.sizeGroup = &group;
    group.members.push_back(&text);
    captions[i] = &text;
  }
  HalfEmMetrics metrics;
  TextFitter fitter;
  const CanvasRect box = TextFitter::LayoutBox(*captions[0]->Object().GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(160, box.width);
  // Five characters are 100 wide at 40, well within 160; only the longer sibling pulls this
  // caption down.
  EXPECT_NEAR(40, fitter.Fit(*captions[0], box, metrics).fontSize, 0.05f) << "alone it fits at its size";
  // "a longer one" is twelve characters: 160 wide at 26.7, under the minimum, so the group stops there.
  EXPECT_NEAR(MIN_READABLE_FONT_SIZE, fitter.Drawn(*captions[0], box, metrics).fontSize, 0.05f);
  // Set directly on the component, without telling the fitter, which has already measured the old
  // text. Eleven characters are 5.5 em, so the size is 160 / 5.5, about 29.1.
  captions[1]->text = "longer one!";
  EXPECT_NEAR(160.0f / 5.5f, fitter.Drawn(*captions[0], box, metrics).fontSize, 0.05f)
      << "a changed text is measured again";
  SceneObject::Destroy(row);
}

}  // namespace
}  // namespace vel
