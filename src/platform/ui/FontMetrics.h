#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/ui/TextLayout.h"

namespace vel {

struct FontFiles {
  std::string regular, bold, icons;
  // DejaVu Sans and Font Awesome 4.7 where Debian installs them.
  static FontFiles System();
};

// Icon glyphs live in the private-use block of the icon font.
inline constexpr char32_t FIRST_ICON = 0xF000;
inline constexpr char32_t LAST_ICON = 0xF2FF;

// How wide the label fonts draw each character, read from the font files:
// the renderer's glyph atlas measures with it, and so does a headless run,
// so both find the same fit for a text. A font file that is missing or
// unreadable is reported once and its characters measure nothing (bold
// falls back to regular).
class FontMetrics : public GlyphMetrics {
 public:
  FontMetrics(const FontFiles& files, std::ostream& log);
  ~FontMetrics() override;
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  // False when there is no text font at all: nothing can be written.
  bool Available() const;
  float Advance(char32_t codepoint, bool bold) override;
  float Ascent() const override { return ascent; }
  float Descent() const override { return descent; }
  float LineGap() const override { return lineGap; }

  // The fonts as Debian installs them, read once for the whole program.
  static FontMetrics& System();

  struct Face;
  enum FaceId : unsigned char { REGULAR, BOLD, ICONS, FACE_COUNT };
  // Null when no loaded font can draw the character.
  const Face* FaceFor(char32_t codepoint, bool bold) const;
  // The glyph of the character in the face, or its replacement; 0 when it has neither.
  static int GlyphIndex(const Face& face, char32_t codepoint);

 private:
  std::unique_ptr<Face> faces[FACE_COUNT];
  float ascent = 0.8f, descent = 0.2f, lineGap = 0;
};

}  // namespace vel
