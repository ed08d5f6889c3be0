/*
 * Loads the regular, bold and icon fonts and tells how wide a character is as a share of the font
 * size. The constructor fills one slot per face and leaves it null when a file fails; FaceFor then
 * picks a slot, GlyphIndex a glyph in it, and Advance scales that glyph's width.
 */
#include "platform/ui/FontMetrics.h"

#include <iostream>
#include <ostream>
#include <utility>

#include "platform/files/Files.h"
#include "platform/text/Utf8.h"
#include "platform/ui/FontFace.h"

namespace vel {

namespace {

// Null with a line in log when the file cannot be used.
std::unique_ptr<FontMetrics::Face> LoadFace(FontMetrics::FaceId id, const std::string& path,
                                            std::ostream& log) {
  files::ReadResult read = files::ReadWholeFile(path);
  if (read.status != files::ReadResult::Status::OK) {
    log << "vellorin: font file " << path << " not found; its characters are not drawn\n";
    return nullptr;
  }
  auto face = std::make_unique<FontMetrics::Face>();
  face->id = id;
  // The bytes move into the face before stbtt_InitFont, because the font info keeps a pointer to
  // them and the two must live equally long.
  face->data = std::move(read.bytes);
  // An empty file gets -1 without asking stb_truetype, which would read from the data.
  const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    log << "vellorin: font file " << path << " is not a usable TrueType font; its characters are not drawn\n";
    return nullptr;
  }
  // With 2048 units to the em the scale is 1/2048, so an advance of 1024 measures 0.5, or 20
  // canvas units at size 40.
  face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  return face;
}

}  // namespace

FontFiles FontFiles::System() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"};
}

FontMetrics::FontMetrics(const FontFiles& files, std::ostream& log) {
  faces[REGULAR] = LoadFace(REGULAR, files.regular, log);
  faces[BOLD] = LoadFace(BOLD, files.bold, log);
  faces[ICONS] = LoadFace(ICONS, files.icons, log);
  // Without a text face the defaults in the header stay in force.
  if (const Face* text = faces[REGULAR] ? faces[REGULAR].get() : faces[BOLD].get()) {
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&text->info, &asc, &desc, &gap);
    ascent = static_cast<float>(asc) * text->emScale;
    // The font gives the descent as a negative number below the baseline; here it is kept
    // positive.
    descent = static_cast<float>(-desc) * text->emScale;
    lineGap = static_cast<float>(gap) * text->emScale;
  }
}

// Defined here because destroying the faces needs the complete Face type, which the header only
// declares.
FontMetrics::~FontMetrics() = default;

FontMetrics& FontMetrics::System() {
  static FontMetrics system(FontFiles::System(), std::cerr);
  return system;
}

bool FontMetrics::Available() const { return faces[REGULAR] || faces[BOLD]; }

const FontMetrics::Face* FontMetrics::FaceFor(char32_t codepoint, bool bold) const {
  // Icons have no fallback: without the icon font they measure zero.
  if (codepoint >= FIRST_ICON && codepoint <= LAST_ICON) return faces[ICONS].get();
  if (bold && faces[BOLD]) return faces[BOLD].get();
  return faces[REGULAR] ? faces[REGULAR].get() : faces[BOLD].get();
}

int FontMetrics::GlyphIndex(const Face& face, char32_t codepoint) {
  const int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoint));
  return index != 0 ? index : stbtt_FindGlyphIndex(&face.info, static_cast<int>(REPLACEMENT_CHARACTER));
}

float FontMetrics::Advance(char32_t codepoint, bool bold) {
  const Face* face = FaceFor(codepoint, bold);
  if (!face) return 0;
  const int index = GlyphIndex(*face, codepoint);
  if (index == 0) return 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
  return static_cast<float>(advance) * face->emScale;
}

}  // namespace vel
