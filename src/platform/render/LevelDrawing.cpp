/*
 * Maps a quality level to fixed drawing settings through a table ordered from cheapest to fullest.
 */
#include "platform/render/LevelDrawing.h"

#include <algorithm>
#include <array>

namespace vel {

namespace {

constexpr std::array<LevelDrawing, 3> LEVELS{{
    {false, Lighting::PER_CORNER, false, 2},
    {false, Lighting::PER_CORNER, true, 3},
    {true, Lighting::PER_PIXEL, true, 4},
}};

}  // namespace

LevelDrawing DrawingAtLevel(int level) {
  // Level -1 gives row 0, level 7 row 2.
  return LEVELS[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(LEVELS.size()) - 1))];
}

}  // namespace vel
