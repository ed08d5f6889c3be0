/*
 * Loads up to three fonts and turns characters into signed distance field glyphs on one growing
 * page. Find picks a face, looks the character up and on a miss calls Bake, which gets a slot from
 * the packer, has FollowPageSize match the pixels to the packer's page and copies the field in.
 * Each stored glyph raises the version, so a holder of a copy can tell it is stale. Advance goes
 * through Find, so measuring text also bakes it.
 */
#include "platform/sdl/gl/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

#include "platform/files/Files.h"
#include "platform/text/Utf8.h"

namespace vel {

namespace {

constexpr int FIRST_PAGE = 512;
constexpr int LARGEST_PAGE = 4096;

}  // namespace

FontFiles FontFiles::System() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"};
}

struct FontAtlas::Face {
  FaceId id;
  std::vector<unsigned char> data;
  // Points into data, so those bytes must stay in place as long as the face is used.
  stbtt_fontinfo info{};
  float emScale = 0;  // font units to em

  // Null with a line in log when the file cannot be used.
  static std::unique_ptr<Face> Load(FaceId id, const std::string& path, std::ostream& log) {
    files::ReadResult read = files::ReadWholeFile(path);
    if (read.status != files::ReadResult::Status::OK) {
      log << "vellorin: font file " << path << " not found; its characters are not drawn\n";
      return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->id = id;
    face->data = std::move(read.bytes);
    const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
      log << "vellorin: font file " << path
          << " is not a usable TrueType font; its characters are not drawn\n";
      return nullptr;
    }
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    return face;
  }
};

FontAtlas::FontAtlas(const FontFiles& files, std::ostream& log)
    : packer(FIRST_PAGE, FIRST_PAGE, LARGEST_PAGE),
      pageWidth(FIRST_PAGE),
      pageHeight(FIRST_PAGE),
      pixels(static_cast<std::size_t>(FIRST_PAGE) * FIRST_PAGE, 0) {
  faces[REGULAR] = Face::Load(REGULAR, files.regular, log);
  faces[BOLD] = Face::Load(BOLD, files.bold, log);
  faces[ICONS] = Face::Load(ICONS, files.icons, log);
  // The regular face sets the line metrics for bold text too; bold stands in only when regular is
  // missing, and with neither the header's defaults stay.
  if (const Face* text = faces[REGULAR] ? faces[REGULAR].get() : faces[BOLD].get()) {
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&text->info, &asc, &desc, &gap);
    ascent = static_cast<float>(asc) * text->emScale;
    descent = static_cast<float>(-desc) * text->emScale;
    lineGap = static_cast<float>(gap) * text->emScale;
  }
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::Available() const { return faces[REGULAR] || faces[BOLD]; }

const FontAtlas::Face* FontAtlas::FaceFor(char32_t codepoint, bool bold) const {
  if (codepoint >= FIRST_ICON && codepoint <= LAST_ICON) return faces[ICONS].get();
  if (bold && faces[BOLD]) return faces[BOLD].get();
  return faces[REGULAR] ? faces[REGULAR].get() : faces[BOLD].get();
}

void FontAtlas::FollowPageSize() {
  if (packer.Width() == pageWidth && packer.Height() == pageHeight) return;
  // The page grew: what is baked keeps its pixel places.
  std::vector<std::uint8_t> grown(static_cast<std::size_t>(packer.Width()) * packer.Height(), 0);
  // Rows are copied one by one because the stride changes: when the page goes from 512 to 1024
  // wide, row 1 moves from byte 512 to byte 1024.
  for (int row = 0; row < pageHeight; ++row) {
    std::memcpy(grown.data() + static_cast<std::size_t>(row) * packer.Width(),
                pixels.data() + static_cast<std::size_t>(row) * pageWidth,
                static_cast<std::size_t>(pageWidth));
  }
  pixels.swap(grown);
  pageWidth = packer.Width();
  pageHeight = packer.Height();
}

AtlasGlyph FontAtlas::Bake(const Face& face, char32_t codepoint) {
  AtlasGlyph glyph;
  int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoint));
  // Index 0 means the font lacks the character; when the replacement is missing too, the glyph
  // stays empty with no advance.
  if (index == 0) index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(REPLACEMENT_CHARACTER));
  if (index == 0) return glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * face.emScale;

  const float scale = face.emScale * BAKE_EM;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // The field falls by 128 / 6, about 21.3, per pixel outside the outline, so it reaches 0 just at
  // the edge of the padding.
  unsigned char* field =
      stbtt_GetGlyphSDF(&face.info, scale, index, FIELD_PADDING, FIELD_EDGE,
                        static_cast<float>(FIELD_EDGE) / FIELD_PADDING, &w, &h, &xoff, &yoff);
  if (!field) return glyph;  // a space: nothing to draw
  // One pixel of clear border keeps neighbours from bleeding in when sampled.
  if (const auto slot = packer.Place(w + 1, h + 1)) {
    // The packer may have grown inside Place, so the pixels must follow before the slot is used
    // with pageWidth.
    FollowPageSize();
    for (int row = 0; row < h; ++row) {
      std::memcpy(pixels.data() + static_cast<std::size_t>(slot->y + row) * pageWidth + slot->x,
                  field + static_cast<std::size_t>(row) * w, static_cast<std::size_t>(w));
    }
    glyph.x = slot->x, glyph.y = slot->y, glyph.width = w, glyph.height = h;
    glyph.left = static_cast<float>(xoff) / BAKE_EM;
    glyph.right = static_cast<float>(xoff + w) / BAKE_EM;
    // stb measures y downwards from the baseline, hence the sign flip: yoff -40 and h 46 give top
    // 40 / 48 = 0.83 and bottom -6 / 48 = -0.125.
    glyph.top = static_cast<float>(-yoff) / BAKE_EM;
    glyph.bottom = static_cast<float>(-(yoff + h)) / BAKE_EM;
    ++version;
  }
  stbtt_FreeSDF(field, nullptr);
  return glyph;
}

const AtlasGlyph* FontAtlas::Find(char32_t codepoint, bool bold) {
  const Face* face = FaceFor(codepoint, bold);
  if (!face) return nullptr;
  // Keyed by the face used rather than the bold flag, so bold text that falls back to regular
  // shares its entry.
  const std::uint64_t key =
      static_cast<std::uint64_t>(codepoint) | (static_cast<std::uint64_t>(face->id) << 32);
  auto found = glyphs.find(key);
  if (found == glyphs.end()) found = glyphs.emplace(key, Bake(*face, codepoint)).first;
  // Map nodes do not move on a rehash, so pointers handed out earlier stay valid as glyphs are
  // added.
  return &found->second;
}

float FontAtlas::Advance(char32_t codepoint, bool bold) {
  const AtlasGlyph* glyph = Find(codepoint, bold);
  return glyph ? glyph->advance : 0.0f;
}

}  // namespace vel
