/*
 * Checks how drawing is cut back step by step from the top quality level to level 0. Cost folds a
 * LevelDrawing into one number so that neighbouring levels can be ordered, and the checks on
 * single settings catch a level that gives up two things but takes another back, which the sum
 * would hide. The last test counts which particles of a burst remain.
 */
#include "platform/render/LevelDrawing.h"

#include <gtest/gtest.h>

#include "platform/render/QualitySettings.h"

namespace vel {
namespace {

// How much a level's drawing asks for; each thing given up lowers it.
int Cost(const LevelDrawing& d) {
  // The top level scores 1 + 1 + 1 + 4 = 7, one point for each switch and one for each particle
  // shown out of four.
  return (d.multisample ? 1 : 0) + (d.lighting == Lighting::PER_PIXEL ? 1 : 0) + (d.haze ? 1 : 0) +
         d.particlesOfFour;
}

TEST(LevelDrawingTest, EachLowerLevelGivesSomethingUpAndTakesNothingBack) {
  const LevelDrawing top = DrawingAtLevel(QualitySettings::TopLevel());
  EXPECT_TRUE(top.multisample);
  EXPECT_EQ(Lighting::PER_PIXEL, top.lighting);
  EXPECT_TRUE(top.haze);
  EXPECT_EQ(4, top.particlesOfFour) << "the top level shows every particle";
  // Stops at level 1, so that level - 1 never goes below 0.
  for (int level = QualitySettings::TopLevel(); level > 0; --level) {
    SCOPED_TRACE(level);
    const LevelDrawing above = DrawingAtLevel(level), below = DrawingAtLevel(level - 1);
    EXPECT_LT(Cost(below), Cost(above));
    EXPECT_FALSE(below.multisample && !above.multisample);
    EXPECT_FALSE(below.lighting == Lighting::PER_PIXEL && above.lighting == Lighting::PER_CORNER);
    EXPECT_FALSE(below.haze && !above.haze);
    EXPECT_LE(below.particlesOfFour, above.particlesOfFour);
    EXPECT_GT(below.particlesOfFour, 0) << "every level still shows some particles";
  }
  const LevelDrawing lowest = DrawingAtLevel(0);
  EXPECT_FALSE(lowest.haze);
  EXPECT_EQ(Lighting::PER_CORNER, lowest.lighting);
}

TEST(LevelDrawingTest, LevelsPastEitherEndDrawAsTheNearestOne) {
  // Comparing costs is enough to tell levels apart, because the test above has them strictly
  // falling, so no two levels share one.
  EXPECT_EQ(Cost(DrawingAtLevel(0)), Cost(DrawingAtLevel(-3)));
  EXPECT_EQ(Cost(DrawingAtLevel(QualitySettings::TopLevel())),
            Cost(DrawingAtLevel(QualitySettings::TopLevel() + 5)));
}

TEST(LevelDrawingTest, ParticlesLeftOutAreSpreadEvenlyOverABurst) {
  for (int level = 0; level <= QualitySettings::TopLevel(); ++level) {
    SCOPED_TRACE(level);
    const LevelDrawing drawing = DrawingAtLevel(level);
    int shown = 0, shownOfFirstFour = 0;
    // Sixty particles make 15 whole groups of four: a level showing 3 of four must show 45 here
    // and 3 among the first four.
    for (std::size_t i = 0; i < 60; ++i) {
      shown += drawing.ShowsParticle(i) ? 1 : 0;
      if (i < 4) shownOfFirstFour += drawing.ShowsParticle(i) ? 1 : 0;
    }
    EXPECT_EQ(15 * drawing.particlesOfFour, shown);
    EXPECT_EQ(drawing.particlesOfFour, shownOfFirstFour) << "a small burst loses no more than its share";
    EXPECT_TRUE(drawing.ShowsParticle(0)) << "a burst of one still shows";
  }
}

}  // namespace
}  // namespace vel
