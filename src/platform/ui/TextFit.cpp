/*
 * Finds the size a label is drawn at, and whether it wraps or overflows. Drawn fits the label and
 * then its group's members, Fit answers from the result stored on the label or searches through
 * Largest, and Largest tries sizes by laying the text out in Fits. The parsed characters and the
 * layout are scratch state shared by these calls, so ParseMarkup has to run before the first Fits
 * for a text.
 */
#include "platform/ui/TextFit.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/SceneObject.h"

namespace vel {

namespace {

// Steps of halving between the minimum and the label's size: finer than a
// tenth of a unit for any size in use.
constexpr int SEARCH_STEPS = 12;
// Absorbs float rounding, so that a line exactly as wide as its box still fits.
constexpr float FIT_SLACK = 1e-3f;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 0x100000001b3ull; }

std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

std::uint64_t KeyOf(const Text& text, const CanvasRect& box, float minimum) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text.text) hash = Mix(hash, static_cast<unsigned char>(c));
  hash = Mix(hash, Bits(box.width));
  hash = Mix(hash, Bits(box.height));
  hash = Mix(hash, Bits(text.fontSize));
  hash = Mix(hash, Bits(minimum));
  // One bit per flag keeps the combinations apart: bold with wrap gives 3, rich text alone gives
  // 4.
  hash = Mix(hash, (text.bold ? 1u : 0u) | (text.wrap ? 2u : 0u) | (text.richText ? 4u : 0u) |
                       (text.shrinkToFit ? 8u : 0u));
  return hash | 1;  // never the empty key
}

// Climbs to the nearest rectangle that is not itself a canvas. On meeting a canvas first it
// returns null and sets canvas; with neither above, both stay null.
const RectTransform* ParentRectOf(const Transform& transform, const Canvas*& canvas) {
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) {
    if (auto* rect = t->Object().GetComponent<RectTransform>()) {
      if (!t->Object().GetComponent<Canvas>()) return rect;
    }
    if (auto* found = t->Object().GetComponent<Canvas>()) {
      canvas = found;
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

// Lays out the chain of parents from the canvas down by recursion, without local scales, so the
// box is in the units the font size uses.
CanvasRect TextFitter::LayoutBox(const RectTransform& rect) {
  const Canvas* canvas = rect.Object().GetComponent<Canvas>();
  if (canvas) return canvas->Rect();
  const RectTransform* parent = ParentRectOf(rect.GetTransform(), canvas);
  const CanvasRect parentBox = parent ? LayoutBox(*parent) : canvas ? canvas->Rect() : rect.ParentRect();
  return rect.UnscaledRectIn(parentBox);
}

CanvasRect TextFitter::Inside(const Text& text, const CanvasRect& box) {
  // Padding of 80 in a box 100 wide is cut to 50, leaving a width of zero, not a negative one.
  const float padding = std::clamp(text.padding, 0.0f, box.width * 0.5f);
  return {box.x + padding, box.y, box.width - 2 * padding, box.height};
}

// Wrapped text is judged by broken words and height, unwrapped text by width alone. A box without
// width takes the second test even when wrapping.
bool TextFitter::Fits(float size, bool wrap, const Text& text, const CanvasRect& box, GlyphMetrics& metrics) {
  layout.Build(chars, {size, text.align, text.verticalAlign, wrap}, box, metrics);
  const std::vector<TextLine>& lines = layout.Lines();
  if (wrap && box.width > 0) {
    if (std::any_of(lines.begin(), lines.end(), [](const TextLine& line) { return line.brokeWord; }))
      return false;
    // A single wrapped line passes whatever the box height.
    if (lines.size() < 2) return true;
    const float lineHeight = (metrics.Ascent() + metrics.Descent() + metrics.LineGap()) * size;
    // The gap counts only between lines: with ascent 0.8, descent 0.2 and gap 0.1, three lines at
    // size 40 take 2 * 44 + 40 = 128.
    const float block =
        static_cast<float>(lines.size() - 1) * lineHeight + (metrics.Ascent() + metrics.Descent()) * size;
    return block <= box.height + FIT_SLACK;
  }
  return std::all_of(lines.begin(), lines.end(),
                     [&box](const TextLine& line) { return line.width <= box.width + FIT_SLACK; });
}

bool TextFitter::Largest(float minimum, bool wrap, const Text& text, const CanvasRect& box,
                         GlyphMetrics& metrics, float& size) {
  if (Fits(text.fontSize, wrap, text, box, metrics)) {
    size = text.fontSize;
    return true;
  }
  if (!Fits(minimum, wrap, text, box, metrics)) return false;
  // From here low is a size that fits and high one that does not. Between 20 and 40, twelve
  // halvings leave a gap of about 0.005, and returning low gives a size that was tested. On
  // failure size is left untouched.
  float low = minimum, high = text.fontSize;
  for (int step = 0; step < SEARCH_STEPS; ++step) {
    const float middle = (low + high) * 0.5f;
    (Fits(middle, wrap, text, box, metrics) ? low : high) = middle;
  }
  size = low;
  return true;
}

TextFitResult TextFitter::Fit(const Text& text, const CanvasRect& rect, GlyphMetrics& metrics) {
  const CanvasRect box = Inside(text, rect);
  // Capped by the label's own size: a label of 12 with a minimum of 20 searches from 12, so low
  // never exceeds high.
  const float minimum =
      std::min(text.fontSize, text.minFontSize > 0 ? text.minFontSize : MIN_READABLE_FONT_SIZE);
  const std::uint64_t key = KeyOf(text, box, minimum);
  if (text.fit.key == key) return {text.fit.fontSize, text.fit.overflows, text.fit.wraps};
  ParseMarkup(text.text, text.color, text.bold, text.richText, chars);
  // Wrapping alone is enough to allow shrinking.
  const bool shrinks = text.shrinkToFit || text.wrap;
  TextFitResult result{text.fontSize, false, text.wrap};
  float size = text.fontSize;
  if (shrinks ? Largest(minimum, text.wrap, text, box, metrics, size)
              : Fits(text.fontSize, text.wrap, text, box, metrics)) {
    result.fontSize = size;
  } else if (!text.wrap && shrinks && Largest(minimum, true, text, box, metrics, size)) {
    // A one-line label too wide even at the minimum gets a second search with wrapping before it
    // is declared to overflow.
    result = {size, false, true};
  } else {
    result = {shrinks ? minimum : text.fontSize, true, text.wrap};
  }
  text.fit = {key, result.fontSize, result.overflows, result.wraps};
  return result;
}

TextFitResult TextFitter::Drawn(const Text& text, const CanvasRect& box, GlyphMetrics& metrics) {
  TextFitResult drawn = Fit(text, box, metrics);
  if (!text.sizeGroup) return drawn;
  for (const Text* member : text.sizeGroup->members) {
    if (member == &text) continue;
    const auto* rect = member->Object().GetComponent<RectTransform>();
    if (!rect || member->text.empty()) continue;
    // Only the size is shared: labels that fit at 40 and 28 are both drawn at 28, while wrapping
    // and overflow stay the label's own. Fitting a member can leave its text in the scratch
    // layout.
    drawn.fontSize = std::min(drawn.fontSize, Fit(*member, LayoutBox(*rect), metrics).fontSize);
  }
  return drawn;
}

}  // namespace vel
