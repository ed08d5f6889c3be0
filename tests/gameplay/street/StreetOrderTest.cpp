/*
 * Checks the row sequences that GameManager::CreateStreetOrder returns as plain vectors, without
 * building a street in a scene. Rows are tallied by kind in a Counts and compared with totals
 * derived from the level, while ExpectWellFormed judges which kinds may stand next to each other.
 * Where the mix of kinds is random, the tests seed Random before the call, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "gameplay/GameManager.h"
#include "platform/Random.h"

namespace vel {
namespace {

using K = INGAME_OBJECT;

bool IsLane(K kind) {
  return kind == K::ROAD_START || kind == K::ROAD_MIDDLE || kind == K::ROAD_END || kind == K::ROAD_SINGLE;
}

struct Counts {
  int middles = 0, rivers = 0, parks = 0, lanes = 0, unset = 0;
};

// Adds each comparison as 0 or 1. A kind outside the five groups is counted nowhere, but the
// expected totals leave it no room: for level 5 they are 1 middle, 2 rivers or parks and 4 lanes,
// which already make up all 7 rows.
Counts Count(const std::vector<K>& rows) {
  Counts c;
  for (K kind : rows) {
    c.middles += kind == K::PAVEMENT_MIDDLE;
    c.rivers += kind == K::RIVER;
    c.parks += kind == K::PARK;
    c.lanes += IsLane(kind);
    c.unset += kind == K::NONE;
  }
  return c;
}

// Every maximal run of lanes is one ROAD_SINGLE, or ROAD_START, ROAD_MIDDLE..., ROAD_END;
// and no river lies next to another.
void ExpectWellFormed(const std::vector<K>& rows, int level) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The index tests come first so that neither end of the vector is overrun; the street's first
    // and last rows simply have no lane beyond them.
    const bool laneBefore = i > 0 && IsLane(rows[i - 1]);
    const bool laneAfter = i + 1 < rows.size() && IsLane(rows[i + 1]);
    const K kind = rows[i];
    // NONE stands for the missing neighbour of row 0, so a ROAD_MIDDLE or ROAD_END in first place
    // fails, while a river there passes.
    const K before = i > 0 ? rows[i - 1] : K::NONE;
    switch (kind) {
      case K::ROAD_SINGLE:
        EXPECT_FALSE(laneBefore || laneAfter) << "level " << level << " row " << i;
        break;
      case K::ROAD_START:
        EXPECT_TRUE(!laneBefore && laneAfter) << "level " << level << " row " << i;
        break;
      case K::ROAD_MIDDLE:
        EXPECT_TRUE((before == K::ROAD_START || before == K::ROAD_MIDDLE) && laneAfter)
            << "level " << level << " row " << i;
        break;
      case K::ROAD_END:
        EXPECT_TRUE((before == K::ROAD_START || before == K::ROAD_MIDDLE) && !laneAfter)
            << "level " << level << " row " << i;
        break;
      case K::RIVER:
        EXPECT_NE(K::RIVER, before) << "level " << level << " rivers side by side at " << i;
        break;
      default:
        break;
    }
  }
}

TEST(StreetOrderTest, EveryLevelHasTheRowsOfItsTable) {
  for (std::uint64_t seed : {1u, 2u, 3u, 42u}) {
    Random::Seed(seed);
    for (int level = 1; level <= 200; ++level) {
      const auto rows = GameManager::CreateStreetOrder(level, false);
      // An odd level is rounded up to the next even one, so levels 5 and 6 both have L = 6, mid =
      // 3 and 7 rows.
      const int L = level + level % 2;
      const int mid = L / 2;
      // Asserted, not just expected, because rows[mid] is read below and a shorter vector would be
      // overrun.
      ASSERT_EQ(static_cast<std::size_t>(L + 1), rows.size()) << "level " << level;
      const Counts c = Count(rows);
      EXPECT_EQ(1, c.middles) << "level " << level;
      EXPECT_EQ(K::PAVEMENT_MIDDLE, rows[static_cast<std::size_t>(mid)]) << "level " << level;
      EXPECT_EQ(0, c.unset) << "level " << level;
      // For level 7, mid is 4: 3 rivers or parks, 5 lanes and the middle pavement give the 9 rows.
      // With mid = 1 there is nothing but the pavement between two lanes.
      EXPECT_EQ(mid >= 2 ? mid - 1 : 0, c.rivers + c.parks) << "level " << level;
      EXPECT_EQ(mid >= 2 ? mid + 1 : 2, c.lanes) << "level " << level;
      ExpectWellFormed(rows, level);
    }
  }
}

TEST(StreetOrderTest, SmallLevelsMatchTheWorkedTable) {
  struct Case {
    int level, rows, middleAt, riversAndParks, lanes;
  };
  // Literal figures, so a mistake in the formulas of the test above cannot hide here.
  for (const Case& c : {Case{1, 3, 1, 0, 2}, Case{2, 3, 1, 0, 2}, Case{3, 5, 2, 1, 3}, Case{4, 5, 2, 1, 3},
                        Case{5, 7, 3, 2, 4}, Case{6, 7, 3, 2, 4}, Case{7, 9, 4, 3, 5}, Case{8, 9, 4, 3, 5}}) {
    const auto rows = GameManager::CreateStreetOrder(c.level, false);
    const Counts counts = Count(rows);
    EXPECT_EQ(static_cast<std::size_t>(c.rows), rows.size()) << "level " << c.level;
    EXPECT_EQ(K::PAVEMENT_MIDDLE, rows[static_cast<std::size_t>(c.middleAt)]) << "level " << c.level;
    EXPECT_EQ(c.riversAndParks, counts.rivers + counts.parks) << "level " << c.level;
    EXPECT_EQ(c.lanes, counts.lanes) << "level " << c.level;
  }
  // These two levels leave nothing to chance, so the whole order can be compared.
  for (int level : {1, 2}) {
    EXPECT_EQ((std::vector<K>{K::ROAD_SINGLE, K::PAVEMENT_MIDDLE, K::ROAD_SINGLE}),
              GameManager::CreateStreetOrder(level, false));
  }
}

TEST(StreetOrderTest, TheDemoStreetHasElevenRowsAndNoMiddlePavement) {
  std::set<int> riverCounts;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    Random::Seed(seed);
    const auto rows = GameManager::CreateStreetOrder(9, true);
    ASSERT_EQ(11u, rows.size());
    // An ordinary level 9 has 6 lanes and a middle pavement; the demo has 7 lanes in the same 11
    // rows.
    const Counts c = Count(rows);
    EXPECT_EQ(0, c.middles);
    EXPECT_EQ(0, c.unset);
    EXPECT_EQ(4, c.rivers + c.parks);
    EXPECT_EQ(7, c.lanes);
    ExpectWellFormed(rows, 0);
    riverCounts.insert(c.rivers);
  }
  // Comparing whole sets demands that each count from 0 to 4 turns up in some seed and that no
  // other count does.
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), riverCounts) << "rivers are drawn in [0, 5)";
}

TEST(StreetOrderTest, RiversAndParksShareTheHalvesAtRandom) {
  std::set<int> riverCounts;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random::Seed(seed);
    riverCounts.insert(Count(GameManager::CreateStreetOrder(9, false)).rivers);
  }
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), riverCounts) << "level 9: mid 5, rivers in [0, 5)";
}

TEST(StreetOrderTest, LongStreetsFinishEvenWhenRiversCrowdTheRows) {
  // With many rivers the rows can run out of places with no river beside
  // them; the builder must still finish with the right number of rows.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Random::Seed(seed);
    for (int level : {19, 20, 40, 120, 200}) {
      const auto rows = GameManager::CreateStreetOrder(level, false);
      const int mid = (level + level % 2) / 2;
      const Counts c = Count(rows);
      // The total must hold however the draw falls: for level 200, mid is 100 and rivers and parks
      // together make 99.
      ASSERT_EQ(mid - 1, c.rivers + c.parks) << "level " << level << " seed " << seed;
      ExpectWellFormed(rows, level);
    }
  }
}

}  // namespace
}  // namespace vel
