#pragma once
#include <span>
#include <vector>

#include "platform/text/TextMarkup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLayout.h"

namespace vel {

// Below this a label is hard to read on a phone held at arm's length, in
// canvas units of the 750-wide portrait canvas.
inline constexpr float MIN_READABLE_FONT_SIZE = 28.0f;

struct TextFitResult {
  float fontSize = 0;
  bool overflows = false;
  bool wraps = false;  // laid out over lines, its own wish or because one line could not fit
};

// The size a label is drawn at in its rectangle: its own size when the text
// fits, else the largest that fits down to the readable minimum. A wrapping
// text fits when no word is cut and its lines stand within the rectangle's
// height; one that does not wrap when its widest line stands within the
// width; one that would have to go below the minimum on one line is laid out
// over lines at its word breaks instead, when they fit. What does not fit at
// the minimum overflows. Results are kept on the
// label until its text, rectangle or sizes change, and the buffers here are
// reused, so steady drawing allocates nothing.
class TextFitter {
 public:
  TextFitResult Fit(const Text& text, const CanvasRect& box, GlyphMetrics& metrics);
  // The fit with its size group's size: the smallest fit of the group's labels.
  TextFitResult Drawn(const Text& text, const CanvasRect& box, GlyphMetrics& metrics);
  // The rectangle a label is laid out in, before any scale of it or its
  // parents, as the renderer lays it out; also while it is hidden.
  static CanvasRect LayoutBox(const RectTransform& rect);
  // The part of the rectangle the text stands in: without the label's padding.
  static CanvasRect Inside(const Text& text, const CanvasRect& box);

 private:
  bool Fits(float size, bool wrap, const Text& text, const CanvasRect& box, GlyphMetrics& metrics);
  // The largest size from the minimum to the label's own at which it fits, if any.
  bool Largest(float minimum, bool wrap, const Text& text, const CanvasRect& box, GlyphMetrics& metrics,
               float& size);
  std::vector<StyledChar> chars;
  TextLayout layout;
};

}  // namespace vel
