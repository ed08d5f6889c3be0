/*
 * Tests the seeded random source through its static calls: repeatability, range ends and spread.
 * The generator's state is shared, so the tests seed it before drawing, which makes the
 * statistical checks give the same result on every run.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <vector>

namespace vel {
namespace {

// Equality is memberwise and exact, floats included, so a single differing bit in a value can fail
// the comparison.
struct Draws {
  std::vector<float> values;
  std::vector<int> ints;
  std::vector<glm::vec3> points;
  bool operator==(const Draws&) const = default;
};

// Mixes the three kinds of draw in each round, so a kind that used up a varying amount of the
// sequence would shift everything after it.
Draws DrawAfterSeed(std::uint64_t seed) {
  Random::Seed(seed);
  Draws d;
  for (int i = 0; i < 20; ++i) {
    d.values.push_back(Random::Range(-3.0f, 7.0f));
    d.ints.push_back(Random::Range(0, 1000));
    d.points.push_back(Random::InsideUnitSphere());
  }
  return d;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  EXPECT_EQ(DrawAfterSeed(42), DrawAfterSeed(42));
  EXPECT_FALSE(DrawAfterSeed(42) == DrawAfterSeed(43));
}

TEST(RandomTest, IntegerRangesLeaveOutTheMaximum) {
  struct Case {
    int min, max;
  };
  // Covers a range across zero, {-2, 1} giving -2, -1 and 0, and one with a single value, {5, 6}.
  for (const Case& c : {Case{0, 3}, Case{-2, 1}, Case{5, 6}, Case{10, 14}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(c.max - c.min, static_cast<int>(seen.size())) << "every value turns up";
    EXPECT_EQ(c.min, *seen.begin());
    EXPECT_EQ(c.max - 1, *seen.rbegin());
  }
  EXPECT_EQ(5, Random::Range(5, 5)) << "an empty range gives its minimum";
  // A maximum below the minimum counts as empty too.
  EXPECT_EQ(5, Random::Range(5, 2));
}

TEST(RandomTest, FloatsStayInsideTheirClosedRange) {
  Random::Seed(3);
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(0.9f, 1.1f);
    ASSERT_GE(r, 0.9f);
    ASSERT_LE(r, 1.1f);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  // Each bound cuts off a twentieth of the 0.2 wide range, which 5000 draws should reach.
  EXPECT_LT(lowest, 0.91f);
  EXPECT_GT(highest, 1.09f);
  EXPECT_FLOAT_EQ(2.5f, Random::Range(2.5f, 2.5f));
}

TEST(RandomTest, PointsInsideTheUnitSphereFillIt) {
  Random::Seed(11);
  glm::vec3 sum(0.0f);
  std::set<int> octants;
  float furthest = 0;
  for (int i = 0; i < 4000; ++i) {
    const glm::vec3 p = Random::InsideUnitSphere();
    // The slack allows for rounding in the length.
    ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
    furthest = std::max(furthest, glm::length(p));
    sum += p;
    // Packs the three signs into a number from 0 to 7: (0.2, -0.1, 0.3) gives 1 | 0 | 4 = 5.
    octants.insert((p.x > 0) | (p.y > 0) << 1 | (p.z > 0) << 2);
  }
  EXPECT_EQ(8u, octants.size());
  EXPECT_GT(furthest, 0.95f);
  EXPECT_LT(glm::length(sum / 4000.0f), 0.05f) << "no side is favoured";
}

}  // namespace
}  // namespace vel
