#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "StreetFixture.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"
#include "platform/render/Mesh.h"

namespace vel {
namespace {

// The drawing looks into a lane with the stretch of it the camera may see: the
// cars and pickups in that stretch must be drawn where the rules put them,
// while the queue waiting beyond the entry edge is left out of the drawing.
class LaneSightTest : public test::StreetFixture {
 protected:
  static constexpr float SIGHT = 30.0f;

  // A courier standing still at the top of the street: the lanes away from it sleep.
  void PutCourier() {
    SceneObject& courier = SceneObject::Create("Courier");
    courier.SetActive(false);
    PlayerObject& player = courier.AddComponent<PlayerObject>();
    player.playerGroupCollider =
        &courier.AddComponent<BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.8f, 1, 0.8f));
    game->playerObject = &player;
  }

  static bool Drawn(const Region& region, const LaneObject& object) {
    const MeshRenderer* renderer = object.Object().GetComponentInChildren<MeshRenderer>(true);
    const auto& drawn = region.Renderers();
    return renderer && std::find(drawn.begin(), drawn.end(), renderer) != drawn.end();
  }

  // Checks one lane after a look; returns how many of its cars are drawn.
  static std::size_t CheckLane(StreetObject& lane) {
    const Region& region = *lane.region;
    std::vector<glm::vec3> drawnAt;
    bool hiddenSeen = false;
    std::size_t shown = 0;
    for (const CarObject* car : lane.cars) {
      const float x = car->carTransform->Position().x;
      const bool inSight = std::abs(x) <= SIGHT;
      EXPECT_EQ(car->Shown(), Drawn(region, *car));
      EXPECT_TRUE(car->Shown() || !inSight) << "a car in sight at x " << x << " is not drawn";
      // The shown ones stand in front of the hidden ones.
      if (!car->Shown()) hiddenSeen = true;
      EXPECT_FALSE(car->Shown() && hiddenSeen) << "a car shown behind a hidden one";
      if (car->Shown()) {
        drawnAt.push_back(car->carTransform->localPosition);
        ++shown;
      }
    }
    for (const CollectibleObject* pickup : lane.collectibleObjects) {
      EXPECT_TRUE(pickup->Shown() || std::abs(pickup->collectibleTransform->Position().x) > SIGHT);
    }
    // What is drawn is where the rules put it: bringing the whole lane up to now moves none of it.
    lane.Look();
    for (std::size_t i = 0; i < drawnAt.size(); ++i)
      EXPECT_EQ(drawnAt[i], lane.cars[i]->carTransform->localPosition)
          << "car " << i << " drawn where it was";
    return shown;
  }
};

TEST_F(LaneSightTest, ALaneDrawsWhatIsInSightWhereItIsAndLeavesTheQueueBehindOut) {
  PutCourier();
  BuildLevel(200);
  std::size_t cars = 0, mostShown = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    Step();
    // Now and then a lane is left unlooked at, as one out of sight is.
    for (StreetObject* lane : Lanes()) {
      if ((frame + lane->cars.size()) % 7 == 0) continue;
      lane->ShowWhatIsInSight({-SIGHT, SIGHT});
      if (frame % 100 != 99) continue;
      mostShown = std::max(mostShown, CheckLane(*lane));
      cars = std::max(cars, lane->cars.size());
    }
  }
  EXPECT_GT(cars, 40u);
  EXPECT_LT(mostShown, 10u) << "the queue beyond the entry edge is drawn";
}

TEST_F(LaneSightTest, ACarOrPickupIsBuiltHiddenAndHiddenAgainWhenItLeaves) {
  BuildLevel(10);
  StreetObject& lane = *Lanes().front();
  for (const CarObject* car : lane.cars) EXPECT_FALSE(car->Shown());
  lane.ShowWhatIsInSight({-1e6f, 1e6f});
  for (const CarObject* car : lane.cars) EXPECT_TRUE(car->Shown());
  const CarObject* first = lane.cars.front();
  GameManager::OnGameEnded.Raise();
  EXPECT_FALSE(first->Shown());
  EXPECT_FALSE(first->Object().GetComponentInChildren<MeshRenderer>(true)->Enabled())
      << "a pooled car keeps no mesh in the drawing";
}

}  // namespace
}  // namespace vel
