#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StreetFixture.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"

namespace vel {
namespace {

class StreetSleepTest : public test::StreetFixture {
 protected:
  // A courier standing still at z: the rows away from it let their traffic sleep.
  void PutCourierAt(float z) {
    SceneObject& courier = SceneObject::Create("Courier");
    courier.SetActive(false);  // stands still: only its box is read
    courier.transform.localPosition = {0, 0, z};
    PlayerObject& player = courier.AddComponent<PlayerObject>();
    player.playerGroupCollider =
        &courier.AddComponent<BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.8f, 1, 0.8f));
    game->playerObject = &player;
  }

  // Every car and pickup of the street, to the bit, and the next random draw.
  std::vector<std::uint32_t> Traffic() {
    std::vector<std::uint32_t> bits;
    auto add = [&bits](float value) {
      std::uint32_t word = 0;
      std::memcpy(&word, &value, sizeof word);
      bits.push_back(word);
    };
    for (StreetObject* lane : Lanes()) {
      lane->region->Look();
      bits.push_back(static_cast<std::uint32_t>(lane->cars.size()));
      bits.push_back(static_cast<std::uint32_t>(lane->collectibleObjects.size()));
      for (const CarObject* car : lane->cars)
        for (int axis = 0; axis < 3; ++axis) add(car->carTransform->localPosition[axis]);
      for (const CollectibleObject* pickup : lane->collectibleObjects)
        for (int axis = 0; axis < 3; ++axis) add(pickup->collectibleTransform->localPosition[axis]);
    }
    add(Random::Value());
    return bits;
  }

  int SleepingLanes() const {
    int sleeping = 0;
    for (StreetObject* lane : Lanes()) sleeping += lane->region->Sleeping() ? 1 : 0;
    return sleeping;
  }
};

// Lanes left asleep move only their front cars and pickups; caught up, every
// one of them stands where moving all of them every frame put it, and the same
// cars left at the same frames, drawing the same random replacements.
TEST_F(StreetSleepTest, SleepingTrafficCaughtUpIsTheTrafficMovedEveryFrame) {
  for (std::uint64_t seed : {3u, 8u}) {
    Random::Seed(seed);
    BuildLevel(40);
    Step(1500);
    const std::vector<std::uint32_t> everyFrame = Traffic();
    EXPECT_EQ(0, SleepingLanes()) << "without a courier every lane moves every frame";
    GameManager::OnGameEnded.Raise();

    PutCourierAt(-30);
    Random::Seed(seed);
    BuildLevel(40);
    Step(1500);
    EXPECT_GT(SleepingLanes(), 10) << "seed " << seed;
    EXPECT_EQ(everyFrame, Traffic()) << "seed " << seed;
    GameManager::OnGameEnded.Raise();
    game->playerObject = nullptr;
  }
}

// Sleeping rows are left out of contacts, and rows clear of the courier are
// passed over whole: nothing of a row may reach beyond the part of the world
// it says it fills, or the courier could pass through it.
TEST_F(StreetSleepTest, EveryTriggerOfARowLiesInsideItsPartOfTheWorld) {
  for (int level : {1, 7, 20, 41, 200}) {
    Random::Seed(static_cast<std::uint64_t>(level));
    BuildLevel(level);
    Step(600);
    for (StreetObject* row : Rows()) {
      ASSERT_NE(nullptr, row->region);
      const BoxCollider::Bounds part = row->region->WorldBounds();
      std::vector<BoxCollider*> triggers;
      row->Object().GetComponentsInChildren(triggers, true);
      for (const BoxCollider* trigger : triggers) {
        const BoxCollider::Bounds b = trigger->WorldBounds();
        EXPECT_GE(b.min.z, part.min.z) << "level " << level << ", " << trigger->Object().name;
        EXPECT_LE(b.max.z, part.max.z) << "level " << level << ", " << trigger->Object().name;
        EXPECT_GE(b.min.x, part.min.x) << "level " << level << ", " << trigger->Object().name;
        EXPECT_LE(b.max.x, part.max.x) << "level " << level << ", " << trigger->Object().name;
        EXPECT_GE(b.min.y, part.min.y) << trigger->Object().name;
        EXPECT_LE(b.max.y, part.max.y) << trigger->Object().name;
      }
    }
    GameManager::OnGameEnded.Raise();
  }
}

}  // namespace
}  // namespace vel
