#pragma once
#include <cstddef>

namespace vel {

// Where the world's light is worked out. The art gives each face one normal,
// so both give the same light; per corner leaves each pixel far less to do.
enum class Lighting { PER_PIXEL, PER_CORNER };

// What an engine quality level draws. Each level below the top gives up
// something the eye misses least, so each costs less than the one above it.
struct LevelDrawing {
  bool multisample;  // smooth edges, where the window has samples at all
  Lighting lighting;
  bool haze;            // the far streets fade towards the sky
  int particlesOfFour;  // of every four particles or confetti pieces, how many show

  // Whether the particle at this place in its burst is shown.
  bool ShowsParticle(std::size_t index) const { return static_cast<int>(index % 4) < particlesOfFour; }
};

// The drawing of a level; levels past either end get the nearest one's.
LevelDrawing DrawingAtLevel(int level);

}  // namespace vel
