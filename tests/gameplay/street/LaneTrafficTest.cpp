/*
 * Builds streets with lanes of cars and pickups and checks how they are spaced, how they move and
 * how they go back to their pools. Positions are read in the car group's space and turned by Along
 * into distance along the travel, so one set of checks serves both directions: a lane is entered
 * at -EDGE and left at EDGE. Street layouts vary from build to build, so several tests build many
 * of them, and each street is ended with a game event before the next is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "StreetFixture.h"
#include "framework/GameState.h"
#include "platform/Time.h"

namespace vel {
namespace {

using K = INGAME_OBJECT;

constexpr float EDGE = GameManager::CAR_SPAWN_POSITION;

float X(const CarObject* car) { return car->carTransform->localPosition.x; }
float X(const CollectibleObject* pickup) { return pickup->collectibleTransform->localPosition.x; }

// Distance along the lane's travel: positive means further along, towards the exit.
float Along(const StreetObject& lane, float x) { return lane.directionRightToLeft ? -x : x; }

class LaneTrafficTest : public test::StreetFixture {
 protected:
  // Keyed by car, so two results differ when a car has moved and also when one has joined or left
  // a lane.
  std::map<const CarObject*, float> CarPositions() const {
    std::map<const CarObject*, float> positions;
    for (StreetObject* lane : Lanes()) {
      for (const CarObject* car : lane->cars) positions[car] = X(car);
    }
    return positions;
  }
};

TEST_F(LaneTrafficTest, CarsPerLaneGrowWithTheLevel) {
  // The expected numbers follow half the level, rounded down, with 3 as the least: level 7 gives
  // 3, level 9 gives 4 and level 21 gives 10.
  for (auto [level, max] : {std::pair{1, 3}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {21, 10}, {200, 100}}) {
    game->level = level;
    EXPECT_EQ(max, game->GetMaxCarCountOnStreet()) << "level " << level;
  }
}

TEST_F(LaneTrafficTest, EachLaneGetsTwoUpToTheLevelsBoundOfCars) {
  for (auto [level, max] : {std::pair{1, 3}, {10, 5}, {20, 10}}) {
    // Collects the lane sizes met over 30 streets; both the least and the greatest must turn up,
    // so a range that is too narrow fails as well as one that is too wide.
    std::set<std::size_t> seen;
    for (int street = 0; street < 30; ++street) {
      BuildLevel(level);
      for (StreetObject* lane : Lanes()) {
        EXPECT_GE(lane->cars.size(), 2u) << "level " << level;
        EXPECT_LE(lane->cars.size(), static_cast<std::size_t>(max)) << "level " << level;
        EXPECT_GE(lane->carSpeed, 4.0f);
        EXPECT_LE(lane->carSpeed, 7.0f);
        seen.insert(lane->cars.size());
      }
      GameManager::OnGameEnded.Raise();
    }
    EXPECT_TRUE(seen.count(2) && seen.count(static_cast<std::size_t>(max))) << "level " << level;
  }
}

TEST_F(LaneTrafficTest, TheFirstCarIsOnScreenAndTheOthersQueueBeyondTheEntryEdge) {
  for (int street = 0; street < 20; ++street) {
    BuildLevel(20);
    for (StreetObject* lane : Lanes()) {
      ASSERT_FALSE(lane->cars.empty());
      EXPECT_GE(X(lane->cars[0]), -EDGE);
      EXPECT_LE(X(lane->cars[0]), EDGE);
      // With the first car at 5 along the travel, the second is measured from -EDGE and stands 10
      // to 30 behind it. The third is measured from the second, which is already beyond the edge.
      for (std::size_t k = 1; k < lane->cars.size(); ++k) {
        // The car in front, or the entry edge when that car is still on screen.
        const float front = std::min(Along(*lane, X(lane->cars[k - 1])), -EDGE);
        const float gap = front - Along(*lane, X(lane->cars[k]));
        EXPECT_GE(gap, 10.0f - 1e-3f) << "car " << k;
        EXPECT_LE(gap, 30.0f + 1e-3f) << "car " << k;
      }
      for (const CarObject* car : lane->cars) {
        EXPECT_FLOAT_EQ(-1.25f, car->carTransform->localPosition.z);
        EXPECT_FLOAT_EQ(0.0f, car->carTransform->localPosition.y);
        EXPECT_EQ(&lane->carGroup->Object(), &car->carTransform->Parent()->Object());
        // The car's own +x axis points along the travel.
        const glm::vec3 heading = car->carTransform->localRotation * glm::vec3(1, 0, 0);
        EXPECT_NEAR(lane->directionRightToLeft ? -1.0f : 1.0f, heading.x, 1e-4f);
      }
    }
    GameManager::OnGameEnded.Raise();
  }
}

TEST_F(LaneTrafficTest, PickupsKeepFourUnitsFromTheCarsAndTheEdgeAroundThem) {
  int pickups = 0;
  for (int street = 0; street < 20; ++street) {
    BuildLevel(20);
    for (StreetObject* lane : Lanes()) {
      for (const CollectibleObject* pickup : lane->collectibleObjects) {
        ++pickups;
        const float p = Along(*lane, X(pickup));
        // Far enough away that a pickup with no car behind it passes the gap check.
        float behind = -1e9f;
        float ahead = -EDGE;  // pickups start off screen: the entry edge is ahead of them
        // Narrows behind and ahead to the nearest neighbours. A car on screen cannot raise ahead
        // above -EDGE, so a pickup 5 before the entry edge with only such cars in front has a gap
        // of 5.
        for (const CarObject* car : lane->cars) {
          const float c = Along(*lane, X(car));
          if (c < p) behind = std::max(behind, c);
          if (c > p) ahead = std::min(ahead, c);
        }
        EXPECT_GT(-EDGE, p);
        EXPECT_GE(p - behind, 4.0f - 1e-3f);
        EXPECT_GE(ahead - p, 4.0f - 1e-3f);
        EXPECT_FLOAT_EQ(-1.25f, pickup->collectibleTransform->localPosition.z);
        EXPECT_TRUE(pickup->active);
      }
    }
    GameManager::OnGameEnded.Raise();
  }
  // Without a single pickup the checks above would pass without testing anything.
  EXPECT_GT(pickups, 0);
}

TEST_F(LaneTrafficTest, LanesMoveOnlyWhileTheStreetIsOnShow) {
  const std::set<GAMESTATE> moving{
      GAMESTATE::PLAYING,      GAMESTATE::PLAYING_CONTINUE,   GAMESTATE::MAIN_MENU,
      GAMESTATE::GAMEEND_MENU, GAMESTATE::LOADING_PLAY_AGAIN, GAMESTATE::LOADING_GAMEPLAY};
  BuildLevel(4);
  // Walks the states by their numbers, so it relies on LOADING_PLAY_AGAIN being the last of them.
  for (int value = 0; value <= static_cast<int>(GAMESTATE::LOADING_PLAY_AGAIN); ++value) {
    GameState::Set(static_cast<GAMESTATE>(value));
    const auto before = CarPositions();
    // Even the slowest lane, at 4 units a second, moves 0.2 in three steps, which is plain to see
    // in the positions.
    Step(3);
    const auto after = CarPositions();
    const bool moved = before != after;
    EXPECT_EQ(moving.count(GameState::Current()) == 1, moved) << Name(GameState::Current());
  }
}

TEST_F(LaneTrafficTest, CarsMoveAtTheirLanesSpeedInGameTime) {
  BuildLevel(2);
  StreetObject& lane = *Lanes()[0];
  const CarObject* first = lane.cars[0];
  const float start = X(first);
  Step(30);
  // Thirty steps are half a second, so a lane at speed 4 moves 2 units. The first check takes the
  // distance alone, the second also that it leads towards the exit.
  EXPECT_NEAR(lane.carSpeed * 0.5f, std::abs(X(first) - start), 1e-3f);
  EXPECT_NEAR(lane.carSpeed * 0.5f, Along(lane, X(first)) - Along(lane, start), 1e-3f);

  Time::timeScale = 0;
  const float paused = X(first);
  Step(30);
  EXPECT_FLOAT_EQ(paused, X(first)) << "a stopped clock stops the traffic";
}

TEST_F(LaneTrafficTest, ACarThatLeavesIsReplacedBehindTheRearmost) {
  BuildLevel(10);
  std::map<StreetObject*, std::size_t> counts;
  std::set<const CarObject*> original;
  for (StreetObject* lane : Lanes()) {
    // A lane's size must hold from frame to frame, so a car that leaves has to be replaced within
    // the same step.
    counts[lane] = lane->cars.size();
    original.insert(lane->cars.begin(), lane->cars.end());
  }
  int replaced = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Step();
    for (StreetObject* lane : Lanes()) {
      ASSERT_EQ(counts[lane], lane->cars.size()) << "frame " << frame;
      const CarObject* rear = lane->cars.back();
      // New cars join at the back. Only those not met before count as replacements; a car that
      // comes round again from the pool is already in the set.
      if (!original.count(rear)) {
        ++replaced;
        original.insert(rear);
        ASSERT_GE(lane->cars.size(), 2u);
        // Two queued cars move together and keep their gap, but a front held at -EDGE stands still
        // while the rear car drives on. At the top speed of 7 that is 7 / 60, about 0.12 in a
        // frame, within the 0.2 allowed.
        const float gap =
            std::min(Along(*lane, X(lane->cars[lane->cars.size() - 2])), -EDGE) - Along(*lane, X(rear));
        EXPECT_GE(gap, 10.0f - 0.2f);  // the lane may have moved on by a frame
        EXPECT_LE(gap, 30.0f + 0.2f);
      }
      for (const CarObject* car : lane->cars) {
        EXPECT_LT(Along(*lane, X(car)), EDGE) << "a car past the exit edge is returned";
      }
    }
  }
  EXPECT_GT(replaced, 0);
}

TEST_F(LaneTrafficTest, KnockedCarsAreDroppedAndNotReplaced) {
  BuildLevel(6);
  StreetObject& lane = *Lanes()[0];
  const std::size_t count = lane.cars.size();
  CarObject* knocked = lane.cars[0];
  // Set by hand in place of a real hit: the car is made inactive and taken out of its group, and
  // the lane must notice on its next step.
  knocked->active = false;
  knocked->carTransform->SetParent(nullptr, true);
  Step();
  EXPECT_EQ(count - 1, lane.cars.size());
  EXPECT_EQ(lane.cars.end(), std::find(lane.cars.begin(), lane.cars.end(), knocked));
  // Long enough for other cars to leave and be replaced one for one, which must not bring the lane
  // back to its old size.
  Step(60 * 30);
  EXPECT_EQ(count - 1, lane.cars.size());
  // The car was taken out of its lane by hand, so the test also hands it back.
  knocked->ReturnToPool();
}

TEST_F(LaneTrafficTest, APickupTakenByThePlayerLeavesTheLane) {
  // Not every lane has a pickup, so streets are built until one does; the test ends at the first
  // pickup found.
  for (int street = 0; street < 50; ++street) {
    BuildLevel(10);
    for (StreetObject* lane : Lanes()) {
      if (lane->collectibleObjects.empty()) continue;
      CollectibleObject* taken = lane->collectibleObjects[0];
      const K kind = taken->ingameObject;
      const std::size_t idle = IdleObjects(kind);
      taken->ReturnToPool();
      EXPECT_EQ(idle + 1, IdleObjects(kind));
      // The pool has the pickup back at once, while the lane's own list is checked only after its
      // next step.
      Step();
      EXPECT_EQ(lane->collectibleObjects.end(),
                std::find(lane->collectibleObjects.begin(), lane->collectibleObjects.end(), taken));
      return;
    }
    GameManager::OnGameEnded.Raise();
  }
  FAIL() << "no pickup in 50 streets";
}

// A street may make spare cars and pickups when it is built; every object it
// takes, spare or not, is idle again once it ends.
TEST_F(LaneTrafficTest, EndingAStreetReturnsItsRowsCarsAndPickups) {
  // Odd levels end with OnGameEnded and even ones with OnGameLevelChanged, since both must empty
  // the street. The two seconds of traffic before that let cars move on and be replaced, so later
  // arrivals are covered too.
  for (int level = 1; level <= 12; ++level) {
    BuildLevel(level);
    Step(120);
    (level % 2 ? GameManager::OnGameEnded : GameManager::OnGameLevelChanged).Raise();
    for (const IngameObject& entry : pools->ingameObjects) {
      EXPECT_EQ(0u, entry.pool->OnLoan()) << Name(entry.type) << " after level " << level;
    }
    EXPECT_TRUE(Rows().empty());
  }
}

}  // namespace
}  // namespace vel
