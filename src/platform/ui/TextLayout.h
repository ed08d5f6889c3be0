#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "platform/text/TextMarkup.h"
#include "platform/ui/Canvas.h"

namespace vel {

// What layout needs to know of a font, in units of the font size.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t codepoint, bool bold) = 0;
  virtual float Ascent() const = 0;   // above the baseline
  virtual float Descent() const = 0;  // below the baseline, as a positive length
  virtual float LineGap() const = 0;
};

struct TextLayoutOptions {
  float fontSize = 40.0f;
  Text::Align align = Text::Align::CENTER;
  Text::VerticalAlign verticalAlign = Text::VerticalAlign::MIDDLE;
  bool wrap = true;
};

struct TextLine {
  std::size_t begin = 0, end = 0;  // characters [begin, end), trailing spaces included
  float width = 0;                 // without trailing spaces
  bool brokeWord = false;          // ends inside a word too wide for the box
};

struct PlacedGlyph {
  std::size_t index = 0;  // into the laid-out characters
  float x = 0, baseline = 0;
};

// Breaks styled characters into lines that fit a box and places each
// character, y up. Lines break at newlines and, when wrapping, at the last
// space or after the last slash that fits; a word wider than the box with no
// slash breaks between characters.
// Text taller than the box overflows it, keeping the vertical alignment.
// Buffers are kept between calls so steady use does not allocate.
class TextLayout {
 public:
  void Build(std::span<const StyledChar> chars, const TextLayoutOptions& options, const CanvasRect& box,
             GlyphMetrics& metrics);
  const std::vector<TextLine>& Lines() const { return lines; }
  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }

 private:
  void BreakLines(std::span<const StyledChar> chars, float fontSize, float maxWidth, GlyphMetrics& metrics);
  void EndLine(std::span<const StyledChar> chars, std::size_t begin, std::size_t end, float fontSize,
               GlyphMetrics& metrics, bool brokeWord = false);
  std::vector<TextLine> lines;
  std::vector<PlacedGlyph> glyphs;
};

}  // namespace vel
