#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/gl/AtlasPacker.h"
#include "platform/sdl/gl/TextLayout.h"

namespace vel {

struct FontFiles {
  std::string regular, bold, icons;
  // DejaVu Sans and Font Awesome 4.7 where Debian installs them.
  static FontFiles System();
};

// Icon glyphs live in the private-use block of the icon font.
inline constexpr char32_t FIRST_ICON = 0xF000;
inline constexpr char32_t LAST_ICON = 0xF2FF;

struct AtlasGlyph {
  float advance = 0;                               // em
  float left = 0, bottom = 0, right = 0, top = 0;  // quad around the pen on the baseline, em, y up
  int x = 0, y = 0, width = 0, height = 0;         // atlas pixels; width 0 draws nothing
};

// Glyphs of the label fonts as signed distance fields in one single-channel
// page, baked the first time each character is asked for, so only the
// characters in use take room. A font file that is missing or unreadable is
// reported once and its characters are skipped (bold falls back to regular).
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
  float Ascent() const override { return ascent; }
  float Descent() const override { return descent; }
  float LineGap() const override { return lineGap; }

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
  struct Face;
  enum FaceId : std::uint8_t { REGULAR, BOLD, ICONS, FACE_COUNT };
  const Face* FaceFor(char32_t codepoint, bool bold) const;
  AtlasGlyph Bake(const Face& face, char32_t codepoint);
  void FollowPageSize();

  std::unique_ptr<Face> faces[FACE_COUNT];
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
  AtlasPacker packer;
  int pageWidth, pageHeight;
  std::vector<std::uint8_t> pixels;  // pageWidth × pageHeight, rows from the top
  std::uint64_t version = 0;
  float ascent = 0.8f, descent = 0.2f, lineGap = 0;
};

}  // namespace vel
