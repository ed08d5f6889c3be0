#pragma once
#include <stb/stb_truetype.h>

#include <vector>

#include "platform/ui/FontMetrics.h"

namespace vel {

// One loaded font file, for measuring and for baking its glyphs.
struct FontMetrics::Face {
  FaceId id = REGULAR;
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float emScale = 0;  // font units to em
};

}  // namespace vel
