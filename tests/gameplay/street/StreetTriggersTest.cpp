#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreetFixture.h"
#include "framework/GameState.h"
#include "platform/Physics.h"

namespace vel {
namespace {

using K = INGAME_OBJECT;

// Stands in for the courier: a moving trigger of the courier's size that
// writes down the layer of everything it runs into.
class LayerRecorder : public Component {
 public:
  explicit LayerRecorder(std::vector<std::string>& log) : log(log) {}

 protected:
  void OnTriggerEnter(BoxCollider& other) override {
    log.push_back(Layers::LayerToName(other.Object().layer));
  }

 private:
  std::vector<std::string>& log;
};

class StreetTriggersTest : public test::StreetFixture {
 protected:
  void SetUp() override {
    StreetFixture::SetUp();
    runner = &SceneObject::Create("Runner");
    runner->AddComponent<Rigidbody>();
    runner->AddComponent<BoxCollider>(glm::vec3(0, 0.8f, 0), glm::vec3(0.9f, 1.6f, 0.7f));
    runner->AddComponent<LayerRecorder>(entered);
  }

  // Runs along the path from z = from to z = to at the courier's speed.
  void Run(float from, float to) {
    const float step = 9.0f / 60.0f * (to < from ? -1.0f : 1.0f);
    for (float z = from; (to < from) ? z > to : z < to; z += step) {
      runner->transform.localPosition = {0, 0, z};
      Step();
    }
  }

  std::vector<std::string> Entered(const std::string& layer) const {
    std::vector<std::string> found;
    for (const auto& name : entered) {
      if (name == layer) found.push_back(name);
    }
    return found;
  }

  SceneObject* runner = nullptr;
  std::vector<std::string> entered;
};

TEST_F(StreetTriggersTest, TheCourierMeetsBothDropPointsAndTheConveyorOnItsWay) {
  GameState::Set(GAMESTATE::CONTINUE_MENU);  // no traffic: only the street's own triggers
  BuildLevel(1);
  Run(GameManager::PLAYER_START_POSITION, GameManager::MOVEMENT_LIMIT_DOWN);
  EXPECT_EQ((std::vector<std::string>{"DeliveryArea", "PickupArea", "DeliveryArea"}), entered);
}

TEST_F(StreetTriggersTest, ACarCrossingThePathIsMetOnTheDangerLayer) {
  BuildLevel(1);
  runner->transform.localPosition = {0, 0, -1.25f};  // on the first lane's centre line
  for (int frame = 0; frame < 60 * 30 && Entered("Danger").empty(); ++frame) Step();
  EXPECT_FALSE(Entered("Danger").empty()) << "no car crossed the path in 30 s";
}

TEST_F(StreetTriggersTest, TheRiverDropsTheCourierOnlyWhileTheBridgeIsDown) {
  StreetObject& river = PlaceRow(K::RIVER);
  runner->transform.localPosition = {0, 0, -1.25f};
  int falls = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    const std::size_t before = entered.size();
    Step();
    if (entered.size() > before && entered.back() == "FallCollider") {
      ++falls;
      EXPECT_NEAR(StreetObject::BRIDE_DOWN_POSITION, river.bridgeTransform->localPosition.y, 1e-5f);
    }
  }
  EXPECT_EQ(2, falls) << "once in each of the two sunk spells of 10 s";
}

}  // namespace
}  // namespace vel
