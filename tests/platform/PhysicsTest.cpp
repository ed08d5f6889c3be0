#include "platform/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "platform/Region.h"
#include "platform/SceneObject.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Logs the trigger contacts its object hears, with the other object's layer.
class ContactLog : public Component {
 public:
  ContactLog(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
  std::function<void(BoxCollider&)> onEnter;

 protected:
  void OnTriggerEnter(BoxCollider& other) override {
    log.push_back(tag + " enters " + Layers::LayerToName(other.Object().layer));
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(BoxCollider& other) override {
    log.push_back(tag + " leaves " + Layers::LayerToName(other.Object().layer));
  }

 private:
  std::vector<std::string>& log;
  std::string tag;
};

class PhysicsTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    playerLayer = Layers::Register("Player");
    carLayer = Layers::Register("Car");
    coinLayer = Layers::Register("Coin");
    player = &Make("Player", playerLayer, {0, 0, 0});
    player->AddComponent<Rigidbody>();
  }

  SceneObject& Make(const std::string& name, int layer, glm::vec3 position) {
    SceneObject& object = SceneObject::Create(name);
    object.layer = layer;
    object.transform.localPosition = position;
    object.AddComponent<BoxCollider>();
    object.AddComponent<ContactLog>(log, name);
    return object;
  }
  void MovePlayer(float x) {
    player->transform.localPosition.x = x;
    Step();
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  int playerLayer = 0, carLayer = 0, coinLayer = 0;
  SceneObject* player = nullptr;
  std::vector<std::string> log;
};

TEST_F(PhysicsTest, LayersAreNumberedByNameOnce) {
  EXPECT_EQ(0, Layers::NameToLayer("Default"));
  EXPECT_EQ(playerLayer, Layers::Register("Player"));
  EXPECT_NE(carLayer, coinLayer);
  EXPECT_EQ(carLayer, Layers::NameToLayer("Car"));
  EXPECT_EQ("Coin", Layers::LayerToName(coinLayer));
  EXPECT_EQ(-1, Layers::NameToLayer("Nowhere"));
  EXPECT_EQ("", Layers::LayerToName(99));
  EXPECT_EQ("", Layers::LayerToName(-1));
}

TEST_F(PhysicsTest, ContactIsReportedOnceWhenItStartsAndOnceWhenItEnds) {
  Make("Car", carLayer, {5, 0, 0});
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  MovePlayer(4.5f);
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
  MovePlayer(4.2f);
  MovePlayer(4.8f);
  EXPECT_THAT(Take(), IsEmpty()) << "staying in touch is one contact";
  MovePlayer(10.0f);
  EXPECT_THAT(Take(), ElementsAre("Player leaves Car", "Car leaves Player"));
  MovePlayer(5.0f);
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
}

TEST_F(PhysicsTest, SceneryWithoutABodyNeverTouchesScenery) {
  Make("Car", carLayer, {5, 0, 0});
  Make("Coin", coinLayer, {5, 0, 0});
  Step(3);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, SwitchedOffCollidersAreIgnored) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> switchOff, switchOn;
  };
  const Case cases[] = {
      {"collider disabled", [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
       [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(true); }},
      {"object hidden", [](SceneObject& o) { o.SetActive(false); },
       [](SceneObject& o) { o.SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& car = Make("Car", carLayer, {20, 0, 0});
    c.switchOff(car);
    MovePlayer(20.0f);
    EXPECT_THAT(Take(), IsEmpty());
    // Switched back on while overlapping, the contact starts then.
    c.switchOn(car);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
    // Switched off in contact: the contact is dropped without an exit, and
    // starts afresh when switched on again.
    c.switchOff(car);
    Step();
    c.switchOn(car);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
    SceneObject::Destroy(car);
    MovePlayer(0.0f);
    Take();
  }
}

TEST_F(PhysicsTest, ColliderSwitchedOffByAnEarlierContactIsNotReported) {
  SceneObject& coin = Make("Coin", coinLayer, {3, 0, 0});
  Make("Car", carLayer, {3.2f, 0, 0});
  player->GetComponent<ContactLog>()->onEnter = [&](BoxCollider& other) {
    if (other.Object().layer == coinLayer) return;
    coin.SetActive(false);
  };
  MovePlayer(3.0f);
  const auto heard = Take();
  // Whatever order the pairs come in, nothing is heard of the coin once it is hidden.
  const auto carAt = std::find(heard.begin(), heard.end(), "Player enters Car");
  ASSERT_NE(heard.end(), carAt);
  EXPECT_EQ(heard.end(), std::find(carAt, heard.end(), "Player enters Coin"));
  EXPECT_EQ(heard.end(), std::find(carAt, heard.end(), "Coin enters Player"));
}

TEST_F(PhysicsTest, ChildCollidersReportToTheBodyAbove) {
  SceneObject& model = SceneObject::Create("Model", &player->transform);
  model.AddComponent<BoxCollider>(glm::vec3(0, 0, 2), glm::vec3(1));
  player->GetComponent<BoxCollider>()->SetEnabled(false);
  Make("Coin", coinLayer, {0, 0, 2});
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Coin", "Coin enters Default"));
}

// A collider keeps the body it moves with between steps: a body added later,
// or a move under or out from under one, must change whom it touches.
TEST_F(PhysicsTest, AColliderFollowsTheBodiesAboveItAsTheyComeAndGo) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& hand)> change;
    std::vector<std::string> heard, afterwards;
  };
  const Case cases[] = {
      {"a body added to its object",
       [](SceneObject& hand) { hand.AddComponent<Rigidbody>(); },
       {"Hand enters Coin", "Gem enters Car"},
       {}},
      {"moved under the player",
       [this](SceneObject& hand) { hand.transform.SetParent(&player->transform, true); },
       {"Hand enters Coin", "Player enters Coin", "Gem enters Car"},
       {"Hand leaves Coin", "Gem leaves Car"}},
      {"moved under a new body",
       [](SceneObject& hand) {
         SceneObject& arm = SceneObject::Create("Arm");
         arm.AddComponent<Rigidbody>();
         hand.transform.SetParent(&arm.transform, true);
       },
       {"Hand enters Coin", "Gem enters Car"},
       {"Hand leaves Coin", "Gem leaves Car"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two boxes of scenery in one place far from the player touch nothing.
    SceneObject& hand = Make("Hand", carLayer, {30, 0, 0});
    SceneObject& gem = Make("Gem", coinLayer, {30.2f, 0, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    c.change(hand);
    Step();
    EXPECT_THAT(Take(), ElementsAreArray(c.heard));
    // Back out on its own, the hand is scenery again unless it is a body itself.
    hand.transform.SetParent(nullptr, true);
    Step();
    EXPECT_THAT(Take(), ElementsAreArray(c.afterwards));
    hand.SetActive(false);
    gem.SetActive(false);
    Step();
    Take();
  }
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverTouchEachOther) {
  SceneObject& part = SceneObject::Create("Part", &player->transform);
  part.AddComponent<BoxCollider>();
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, BoundsFollowTheWorldTransform) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.transform.localPosition = {10, 0, 0};
  parent.transform.localScale = {2, 2, 2};
  SceneObject& child = SceneObject::Create("Box", &parent.transform);
  child.transform.SetLocalEulerAngles({0, 90, 0});
  BoxCollider& box = child.AddComponent<BoxCollider>(glm::vec3(1, 0, 0), glm::vec3(2, 1, 4));
  const BoxCollider::Bounds b = box.WorldBounds();
  // Centre (1, 0, 0) turned to (0, 0, -1), scaled by 2, moved by 10; the long side now runs along x.
  test::ExpectVecNear({6, -1, -4}, b.min);
  test::ExpectVecNear({14, 1, 0}, b.max);
}

// Bounds are the box's eight corners taken through the object's world matrix,
// to the last bit: contacts at touching faces depend on it.
TEST_F(PhysicsTest, BoundsAreTheCornersThroughTheWorldMatrixExactly) {
  SceneObject& top = SceneObject::Create("Top");
  top.transform.localPosition = {-37.3f, 2.1f, -481.7f};
  top.transform.SetLocalEulerAngles({12.5f, -33.0f, 71.0f});
  top.transform.localScale = {1.7f, -0.6f, 2.3f};
  SceneObject& middle = SceneObject::Create("Middle", &top.transform);
  middle.transform.localPosition = {0.3f, -9.9f, 4.4f};
  middle.transform.SetLocalEulerAngles({-80.0f, 5.0f, 190.0f});
  SceneObject& box = SceneObject::Create("Box", &middle.transform);
  box.transform.localPosition = {1.25f, 0.5f, -3.75f};
  box.transform.localScale = {0.3f, 3.1f, 1.0f};
  const BoxCollider& collider =
      box.AddComponent<BoxCollider>(glm::vec3(0.2f, -0.7f, 1.9f), glm::vec3(1.1f, 0.4f, 2.6f));

  const glm::mat4 m = box.transform.LocalToWorld();
  glm::vec3 low(1e30f), high(-1e30f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 half = collider.size * 0.5f;
    const glm::vec3 corner = collider.center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                                         i & 4 ? half.z : -half.z);
    const glm::vec3 w(m * glm::vec4(corner, 1.0f));
    low = glm::min(low, w);
    high = glm::max(high, w);
  }
  const BoxCollider::Bounds b = collider.WorldBounds();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_EQ(low[axis], b.min[axis]) << "axis " << axis;
    EXPECT_EQ(high[axis], b.max[axis]) << "axis " << axis;
  }
}

// Only colliders near the bodies are tested closely; a box whose parents
// stretch or turn it must still be found wherever its object stands.
TEST_F(PhysicsTest, StretchedOrTurnedBoxesReachTheBodyFromAfar) {
  struct Case {
    const char* name;
    glm::vec3 parentPosition, parentEuler, carPosition;
    bool touches;
  };
  // The parent stretches the car's unit box 40 times along its x; the car's
  // object itself always stands about 20 units from the body.
  const Case cases[] = {
      {"stretched along x, reaching back to the body", {20.4f, 0, 0}, {0, 0, 0}, {0, 0, 0}, true},
      {"stretched along x, just short of the body", {20.6f, 0, 0}, {0, 0, 0}, {0, 0, 0}, false},
      {"turned upright, reaching down to the body", {0, 0, 0}, {0, 0, 90}, {0.51f, 0, 0}, true},
      {"turned upright, just above the body", {0, 0, 0}, {0, 0, 90}, {0.53f, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform.localPosition = c.parentPosition;
    parent.transform.SetLocalEulerAngles(c.parentEuler);
    parent.transform.localScale = {40, 1, 1};
    SceneObject& car = SceneObject::Create("Car", &parent.transform);
    car.layer = carLayer;
    car.transform.localPosition = c.carPosition;
    car.AddComponent<BoxCollider>();
    car.AddComponent<ContactLog>(log, "Car");
    Step();
    if (c.touches) {
      EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
    } else {
      EXPECT_THAT(Take(), IsEmpty());
    }
    SceneObject::Destroy(parent);
    Step();
    Take();
  }
}

// Contacts that begin in one step are reported body by body, each in the order
// its partners' colliders were switched on, however many lie between them.
TEST_F(PhysicsTest, ContactsOfAStepComeInTheOrderCollidersWereSwitchedOn) {
  Make("First", coinLayer, {0, 0, 0.2f});
  for (int i = 0; i < 50; ++i) Make("Far", carLayer, {100.0f + i, 0, 0});
  Make("Second", carLayer, {0.3f, 0, 0});
  Make("Third", coinLayer, {-0.3f, 0, 0});
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Coin", "First enters Player", "Player enters Car",
                                  "Second enters Player", "Player enters Coin", "Third enters Player"));
}

}  // namespace
}  // namespace vel

namespace vel {
namespace {

// A row of the street as the physics sees it: a region, with colliders inside.
class RegionPhysicsTest : public PhysicsTest {
 protected:
  SceneObject& MakeRow(glm::vec3 position) {
    SceneObject& row = SceneObject::Create("Row");
    row.transform.localPosition = position;
    row.AddComponent<Region>(glm::vec3(0), glm::vec3(100, 10, 4));
    return row;
  }
  SceneObject& MakeIn(SceneObject& row, const std::string& name, int layer, glm::vec3 local) {
    SceneObject& object = Make(name, layer, {0, 0, 0});
    object.transform.SetParent(&row.transform, false);
    object.transform.localPosition = local;
    return object;
  }
};

TEST_F(RegionPhysicsTest, ASleepingRegionsCollidersTouchNothingUntilItWakes) {
  SceneObject& row = MakeRow({0, 0, 0});
  MakeIn(row, "Car", carLayer, {0.2f, 0, 0});
  Region& region = *row.GetComponent<Region>();
  region.SetSleeping(true);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  region.SetSleeping(false);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
}

// Pooled cars are switched on under their pool and then moved into a row: the
// move files them with the row, and a move back out frees them from its sleep.
TEST_F(RegionPhysicsTest, AColliderMovedIntoOrOutOfARegionFollowsItsSleep) {
  SceneObject& row = MakeRow({0, 0, 0});
  row.GetComponent<Region>()->SetSleeping(true);
  SceneObject& car = Make("Car", carLayer, {0.2f, 0, 0});
  car.transform.SetParent(&row.transform, true);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  car.transform.SetParent(nullptr, true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
}

// A region switched off hands its colliders on; one switched on takes in those already live below it.
TEST_F(RegionPhysicsTest, SwitchingARegionOffAndOnRefilesWhatIsBelowIt) {
  SceneObject& row = MakeRow({0, 0, 0});
  MakeIn(row, "Car", carLayer, {0.2f, 0, 0});
  Region& region = *row.GetComponent<Region>();
  region.SetSleeping(true);
  region.SetEnabled(false);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
  player->transform.localPosition.x = 50;
  Step();
  Take();
  region.SetEnabled(true);
  player->transform.localPosition.x = 0;
  Step();
  EXPECT_THAT(Take(), IsEmpty()) << "the region took its car back, asleep";
}

// Sleep set while a region is off holds once it is on again, either way.
TEST_F(RegionPhysicsTest, SleepSetWhileARegionIsOffHoldsWhenItComesBack) {
  SceneObject& row = MakeRow({0, 0, 0});
  MakeIn(row, "Car", carLayer, {0.2f, 0, 0});
  Region& region = *row.GetComponent<Region>();
  for (const bool sleep : {true, false, true}) {
    region.SetEnabled(false);
    region.SetSleeping(sleep);
    region.SetEnabled(true);
    player->transform.localPosition.x = 50;
    Step();
    Take();
    player->transform.localPosition.x = 0;
    Step();
    if (sleep) {
      EXPECT_THAT(Take(), IsEmpty());
    } else {
      EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
    }
  }
}

// A collider set aside takes part in no contact until it is taken back. One
// that leaves its region, switched off, moved out or losing the region
// itself, is tested again: setting aside is its region's word, not its own.
TEST_F(RegionPhysicsTest, ACollidersSetAsideTouchesNothingUntilTakenBackOrMoved) {
  SceneObject& row = MakeRow({0, 0, 0});
  SceneObject& car = MakeIn(row, "Car", carLayer, {0.2f, 0, 0});
  Region& region = *row.GetComponent<Region>();
  BoxCollider& trigger = *car.GetComponent<BoxCollider>();
  const auto away = [&] {
    player->transform.localPosition.x = 50;
    Step();
    Take();
    player->transform.localPosition.x = 0;
  };
  region.SetAside(trigger, true);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  region.SetAside(trigger, false);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));

  away();
  region.SetAside(trigger, true);
  car.SetActive(false);
  car.SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player")) << "switched off and on";

  away();
  region.SetAside(trigger, true);
  car.transform.SetParent(nullptr, true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player")) << "moved out of the row";
  away();
  region.SetAside(trigger, true);  // not the region's any more: changes nothing
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));

  away();
  car.transform.SetParent(&row.transform, true);
  region.SetAside(trigger, true);
  region.SetEnabled(false);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player")) << "its region switched off";
}

// Regions clear of every body are passed over whole; a box at the very edge of
// a region that only touches the area must still be found.
TEST_F(RegionPhysicsTest, ACollidersAtTheEdgeOfItsRegionStillReachesTheBody) {
  struct Case {
    const char* name;
    glm::vec3 rowPosition, rowEuler, carLocal;
    bool touches;
  };
  // The row's region is 100 by 10 by 4; the player's unit box ends at 0.5.
  const Case cases[] = {
      {"region and car touching the player's face", {0, 0, 2.5f}, {0, 0, 0}, {0, 0, -1.5f}, true},
      {"region and car just clear", {0, 0, 2.51f}, {0, 0, 0}, {0, 0, -1.5f}, false},
      {"turned region, its far end over the player", {0, 0, 50.3f}, {0, 90, 0}, {49.5f, 0, 0}, true},
      {"region far along the street", {0, 0, -481.0f}, {0, 0, 0}, {0.2f, 0, 1.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& row = MakeRow(c.rowPosition);
    row.transform.SetLocalEulerAngles(c.rowEuler);
    MakeIn(row, "Car", carLayer, c.carLocal);
    Step();
    if (c.touches) {
      EXPECT_THAT(Take(), ElementsAre("Player enters Car", "Car enters Player"));
    } else {
      EXPECT_THAT(Take(), IsEmpty());
    }
    SceneObject::Destroy(row);
    Step();
    Take();
  }
}

// Contacts come in the order the colliders were switched on, whichever lists hold them.
TEST_F(RegionPhysicsTest, ContactsKeepTheOrderCollidersWereSwitchedOnAcrossRegions) {
  SceneObject& near = MakeRow({0, 0, 0});
  Make("First", coinLayer, {0, 0, 0.2f});
  MakeIn(near, "Second", carLayer, {0.3f, 0, 0});
  SceneObject& other = MakeRow({0, 0, 0.5f});
  Make("Third", coinLayer, {-0.3f, 0, 0});
  MakeIn(other, "Fourth", carLayer, {0, 0, -0.4f});
  Step();
  EXPECT_THAT(Take(), ElementsAre("Player enters Coin", "First enters Player", "Player enters Car",
                                  "Second enters Player", "Player enters Coin", "Third enters Player",
                                  "Player enters Car", "Fourth enters Player"));
}

}  // namespace
}  // namespace vel
