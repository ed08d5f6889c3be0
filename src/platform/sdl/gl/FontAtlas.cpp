/*
 * Turns characters into distance-field glyphs on demand and keeps them packed in one page of
 * pixels in main memory. A lookup chooses a face, searches the stored glyphs by face and
 * codepoint, and on a miss bakes the glyph, asks the packer for a slot and copies the pixels
 * there. The packer may enlarge its page while placing, so the pixel buffer has to catch up before
 * that copy. The version goes up with each glyph stored, which tells a reader to fetch the pixels
 * again.
 */
#include "platform/sdl/gl/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

#include "platform/ui/FontFace.h"

namespace vel {

namespace {

constexpr int FIRST_PAGE = 512;
constexpr int LARGEST_PAGE = 4096;

}  // namespace

FontAtlas::FontAtlas(const FontFiles& files, std::ostream& log)
    : metrics(files, log),
      packer(FIRST_PAGE, FIRST_PAGE, LARGEST_PAGE),
      pageWidth(FIRST_PAGE),
      pageHeight(FIRST_PAGE),
      pixels(static_cast<std::size_t>(FIRST_PAGE) * FIRST_PAGE, 0) {}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::Available() const { return metrics.Available(); }

void FontAtlas::FollowPageSize() {
  if (packer.Width() == pageWidth && packer.Height() == pageHeight) return;
  // The page grew: what is baked keeps its pixel places.
  std::vector<std::uint8_t> grown(static_cast<std::size_t>(packer.Width()) * packer.Height(), 0);
  // Rows go one at a time because a wider page moves the start of each row.
  for (int row = 0; row < pageHeight; ++row) {
    std::memcpy(grown.data() + static_cast<std::size_t>(row) * packer.Width(),
                pixels.data() + static_cast<std::size_t>(row) * pageWidth,
                static_cast<std::size_t>(pageWidth));
  }
  pixels.swap(grown);
  pageWidth = packer.Width();
  pageHeight = packer.Height();
}

AtlasGlyph FontAtlas::Bake(const FontMetrics::Face& face, char32_t codepoint) {
  AtlasGlyph glyph;
  const int index = FontMetrics::GlyphIndex(face, codepoint);
  if (index == 0) return glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
  // Set before the outline is tried, so a space still moves the pen.
  glyph.advance = static_cast<float>(advance) * face.emScale;

  const float scale = face.emScale * BAKE_EM;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // The field drops by 128 / 6, about 21.3, per pixel outward, reaching 0 where the padding ends.
  unsigned char* field =
      stbtt_GetGlyphSDF(&face.info, scale, index, FIELD_PADDING, FIELD_EDGE,
                        static_cast<float>(FIELD_EDGE) / FIELD_PADDING, &w, &h, &xoff, &yoff);
  if (!field) return glyph;  // a space: nothing to draw
  // One pixel of clear border keeps neighbours from bleeding in when sampled.
  if (const auto slot = packer.Place(w + 1, h + 1)) {
    FollowPageSize();
    for (int row = 0; row < h; ++row) {
      std::memcpy(pixels.data() + static_cast<std::size_t>(slot->y + row) * pageWidth + slot->x,
                  field + static_cast<std::size_t>(row) * w, static_cast<std::size_t>(w));
    }
    glyph.x = slot->x, glyph.y = slot->y, glyph.width = w, glyph.height = h;
    glyph.left = static_cast<float>(xoff) / BAKE_EM;
    glyph.right = static_cast<float>(xoff + w) / BAKE_EM;
    // yoff counts downward from the baseline: -36 with h 48 gives top 0.75 and bottom -0.25.
    glyph.top = static_cast<float>(-yoff) / BAKE_EM;
    glyph.bottom = static_cast<float>(-(yoff + h)) / BAKE_EM;
    ++version;
  }
  stbtt_FreeSDF(field, nullptr);
  return glyph;
}

const AtlasGlyph* FontAtlas::Find(char32_t codepoint, bool bold) {
  const FontMetrics::Face* face = metrics.FaceFor(codepoint, bold);
  if (!face) return nullptr;
  const std::uint64_t key =
      static_cast<std::uint64_t>(codepoint) | (static_cast<std::uint64_t>(face->id) << 32);
  auto found = glyphs.find(key);
  // Blank results are stored too, so a failed bake is not repeated.
  if (found == glyphs.end()) found = glyphs.emplace(key, Bake(*face, codepoint)).first;
  return &found->second;
}

float FontAtlas::Advance(char32_t codepoint, bool bold) {
  const AtlasGlyph* glyph = Find(codepoint, bold);
  return glyph ? glyph->advance : 0.0f;
}

}  // namespace vel
