#pragma once
#include <optional>
#include <vector>

namespace vel {

struct AtlasSlot {
  int x = 0, y = 0;
};

// Places rectangles on shelves in a square-ish page that doubles (width,
// then height) when a rectangle no longer fits; what was placed keeps its place.
class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int maxSize) : width(width), height(height), maxSize(maxSize) {}
  // Null when even the largest page has no room.
  std::optional<AtlasSlot> Place(int w, int h);
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  std::optional<AtlasSlot> PlaceInPage(int w, int h);
  bool Grow();
  int width, height, maxSize;
  int nextShelfY = 0;
  std::vector<Shelf> shelves;
};

}  // namespace vel
