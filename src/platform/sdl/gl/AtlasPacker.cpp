#include "platform/sdl/gl/AtlasPacker.h"

namespace vel {

namespace {

// A shelf takes a rectangle up to this much shorter than itself, so glyphs of
// similar heights share shelves without wasting much.
constexpr float SHELF_FIT = 0.7f;

}  // namespace

std::optional<AtlasSlot> AtlasPacker::PlaceInPage(int w, int h) {
  for (Shelf& shelf : shelves) {
    if (h <= shelf.height && h >= shelf.height * SHELF_FIT && shelf.used + w <= width) {
      const AtlasSlot slot{shelf.used, shelf.y};
      shelf.used += w;
      return slot;
    }
  }
  if (w > width || nextShelfY + h > height) return std::nullopt;
  shelves.push_back({nextShelfY, h, w});
  const AtlasSlot slot{0, nextShelfY};
  nextShelfY += h;
  return slot;
}

bool AtlasPacker::Grow() {
  if (width <= height && width * 2 <= maxSize) {
    width *= 2;
  } else if (height * 2 <= maxSize) {
    height *= 2;
  } else {
    return false;
  }
  return true;
}

std::optional<AtlasSlot> AtlasPacker::Place(int w, int h) {
  if (w <= 0 || h <= 0) return AtlasSlot{};
  while (true) {
    if (auto slot = PlaceInPage(w, h)) return slot;
    if (!Grow()) return std::nullopt;
  }
}

}  // namespace vel
