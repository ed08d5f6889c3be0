/*
 * Turns a run of styled characters into lines and then into glyph positions. Build is the way in:
 * BreakLines cuts the characters and closes each line through EndLine, then Build walks the
 * finished lines downwards and places their glyphs. Lines and glyphs refer to characters by index,
 * so the caller's characters must stay in step with them. Both passes take widths from the same
 * Advance helper, which keeps measuring and placing in agreement.
 */
#include "platform/ui/TextLayout.h"

#include <limits>

namespace vel {

namespace {

// Room for rounding when a line is measured against the box.
constexpr float FIT_SLACK = 1e-3f;

float Advance(GlyphMetrics& metrics, const StyledChar& c) {
  return c.codepoint == INLINE_SPRITE ? INLINE_SPRITE_ADVANCE : metrics.Advance(c.codepoint, c.bold);
}

}  // namespace

void TextLayout::EndLine(std::span<const StyledChar> chars, std::size_t begin, std::size_t end,
                         float fontSize, GlyphMetrics& metrics, bool brokeWord) {
  std::size_t visibleEnd = end;
  while (visibleEnd > begin && chars[visibleEnd - 1].codepoint == U' ') --visibleEnd;
  float width = 0;
  for (std::size_t i = begin; i < visibleEnd; ++i) width += Advance(metrics, chars[i]) * fontSize;
  lines.push_back({begin, end, width, brokeWord});
}

void TextLayout::BreakLines(std::span<const StyledChar> chars, float fontSize, float maxWidth,
                            GlyphMetrics& metrics) {
  const std::size_t count = chars.size();
  std::size_t begin = 0;
  std::size_t i = 0;
  float width = 0;
  std::size_t lastSpace = count;  // none in this line yet
  std::size_t lastSlash = count;
  // Tells a line begun by wrapping from one begun by a newline or the text's start: the latter
  // keep their leading spaces.
  bool wrapped = false;
  while (i < count) {
    const StyledChar& c = chars[i];
    if (wrapped && c.codepoint == U' ' && i == begin) {
      // A line made by wrapping starts at its first word.
      begin = ++i;
      continue;
    }
    if (c.codepoint == U'\n') {
      EndLine(chars, begin, i, fontSize, metrics);
      begin = ++i;
      width = 0, lastSpace = lastSlash = count, wrapped = false;
      continue;
    }
    const float advance = Advance(metrics, c) * fontSize;
    // A space never forces a break, and i > begin gives a wrapped line at least one character, so
    // a box narrower than a glyph still makes progress. With glyphs 5 wide and a width of 20, "ab
    // cd" overflows at d (25): the line is [0, 2) and the next begins at 3.
    if (c.codepoint != U' ' && i > begin && width + advance > maxWidth + FIT_SLACK) {
      // The later of the last space and the last slash, so a path breaks between its folders.
      const bool atSpace = lastSpace != count && lastSpace > begin;
      const bool atSlash = lastSlash != count && lastSlash > begin && (!atSpace || lastSlash > lastSpace);
      // A slash stays on the line it ends, while the space broken at belongs to neither line and
      // gets no glyph.
      const std::size_t end = atSlash ? lastSlash + 1 : atSpace ? lastSpace : i;
      EndLine(chars, begin, end, fontSize, metrics, !atSlash && !atSpace);
      // Going back to the break means the characters after it are measured again, as part of the
      // new line.
      begin = i = atSlash ? end : atSpace ? lastSpace + 1 : i;
      width = 0, lastSpace = lastSlash = count, wrapped = true;
      continue;
    }
    // A wrapped line ends where its last run of spaces starts.
    if (c.codepoint == U' ' && (i == begin || chars[i - 1].codepoint != U' ')) lastSpace = i;
    if (c.codepoint == U'/') lastSlash = i;
    width += advance;
    ++i;
  }
  // Also runs for empty text, so there is at least one line and lines.size() - 1 in Build cannot
  // wrap around.
  EndLine(chars, begin, count, fontSize, metrics);
}

void TextLayout::Build(std::span<const StyledChar> chars, const TextLayoutOptions& options,
                       const CanvasRect& box, GlyphMetrics& metrics) {
  lines.clear();
  glyphs.clear();
  const float size = options.fontSize;
  const bool wrap = options.wrap && box.width > 0;
  // An infinite width leaves newlines as the only breaks.
  BreakLines(chars, size, wrap ? box.width : std::numeric_limits<float>::infinity(), metrics);

  const float ascent = metrics.Ascent() * size;
  const float lineHeight = (metrics.Ascent() + metrics.Descent() + metrics.LineGap()) * size;
  const float blockHeight =
      static_cast<float>(lines.size() - 1) * lineHeight + (metrics.Ascent() + metrics.Descent()) * size;
  // With y up, a block 40 high in a box of 100 at y 0 has its top at 100, 70 or 40 for top, middle
  // and bottom.
  float top = box.y + box.height;
  if (options.verticalAlign == Text::VerticalAlign::MIDDLE) top = box.y + (box.height + blockHeight) * 0.5f;
  if (options.verticalAlign == Text::VerticalAlign::BOTTOM) top = box.y + blockHeight;

  float baseline = top - ascent;
  for (const TextLine& line : lines) {
    float x = box.x;
    if (options.align == Text::Align::CENTER) x += (box.width - line.width) * 0.5f;
    if (options.align == Text::Align::RIGHT) x += box.width - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      glyphs.push_back({i, x, baseline});
      x += Advance(metrics, chars[i]) * size;
    }
    baseline -= lineHeight;
  }
}

}  // namespace vel
