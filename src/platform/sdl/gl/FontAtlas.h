#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/gl/AtlasPacker.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextLayout.h"

namespace vel {

struct AtlasGlyph {
  float advance = 0;                               // em
  float left = 0, bottom = 0, right = 0, top = 0;  // quad around the pen on the baseline, em, y up
  int x = 0, y = 0, width = 0, height = 0;         // atlas pixels; width 0 draws nothing
};

// Glyphs of the label fonts as signed distance fields in one single-channel
// page, baked the first time each character is asked for, so only the
// characters in use take room. The fonts are read and measured by
// FontMetrics, so text is laid out as a headless run measures it.
class FontAtlas : public GlyphMetrics {
 public:
  FontAtlas(const FontFiles& files, std::ostream& log);
  ~FontAtlas() override;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // False when there is no text font at all: nothing can be written.
  bool Available() const;
  // Null when no loaded font can draw the character.
  const AtlasGlyph* Find(char32_t codepoint, bool bold);

  float Advance(char32_t codepoint, bool bold) override;
  float Ascent() const override { return metrics.Ascent(); }
  float Descent() const override { return metrics.Descent(); }
  float LineGap() const override { return metrics.LineGap(); }

  int Width() const { return pageWidth; }
  int Height() const { return pageHeight; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels; }
  // Changes whenever pixels change or the page grows.
  std::uint64_t Version() const { return version; }

  // Glyphs are baked at this many pixels to the em, their fields reaching
  // FIELD_PADDING pixels past the outline, where the field holds FIELD_EDGE.
  static constexpr int BAKE_EM = 48;
  static constexpr int FIELD_PADDING = 6;
  static constexpr unsigned char FIELD_EDGE = 128;

 private:
  AtlasGlyph Bake(const FontMetrics::Face& face, char32_t codepoint);
  void FollowPageSize();

  FontMetrics metrics;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
  AtlasPacker packer;
  int pageWidth, pageHeight;
  std::vector<std::uint8_t> pixels;  // pageWidth × pageHeight, rows from the top
  std::uint64_t version = 0;
};

}  // namespace vel
