/*
 * Runs every model builder through one parameterized suite that checks its meshes and how copies
 * share them, then tests unknown kinds and parenting on their own. AllBuilders wraps each builder
 * in a callable returning the root of the tree it builds, which hides the builders' differing
 * return types. The tests flatten that tree with MeshesOf and measure the meshes with the helpers
 * of MeshChecks.h. Objects live in the static World, which the fixture resets around each test, so
 * a reference to a built object is good only within the test that built it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MeshChecks.h"
#include "art/models/BallModels.h"
#include "art/models/Models.h"

namespace vel::models {
namespace {

using test::MeshesOf;
using ModelTest = test::ModelTest;

struct BuilderCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores, as GoogleTest demands.
  std::string name;
  // A callable and not a finished object: the list is made while tests are registered, before any
  // SetUp has reset the World, so building has to wait for the test body.
  std::function<SceneObject&()> build;
};

std::vector<BuilderCase> AllBuilders() {
  std::vector<BuilderCase> cases{
      {"end_pavement_up",
       []() -> SceneObject& { return *BuildEndPavement(INGAME_OBJECT::PAVEMENT_END_UP).root; }},
      {"end_pavement_down",
       []() -> SceneObject& { return *BuildEndPavement(INGAME_OBJECT::PAVEMENT_END_DOWN).root; }},
      {"demo_pavement", []() -> SceneObject& { return *BuildDemoPavement().root; }},
      {"middle_pavement", []() -> SceneObject& { return *BuildMiddlePavement().root; }},
      {"river", []() -> SceneObject& { return *BuildRiver().root; }},
      {"park", []() -> SceneObject& { return *BuildPark().root; }},
      {"courier", []() -> SceneObject& { return *BuildCourier().root; }},
      {"drone", []() -> SceneObject& { return *BuildDrone().root; }},
      {"flame", []() -> SceneObject& { return *BuildFlame().root; }},
      {"smoke", []() -> SceneObject& { return *BuildSmoke().root; }},
      {"splash", []() -> SceneObject& { return *BuildSplash().root; }},
  };
  for (INGAME_OBJECT lane : {INGAME_OBJECT::ROAD_START, INGAME_OBJECT::ROAD_MIDDLE, INGAME_OBJECT::ROAD_END,
                             INGAME_OBJECT::ROAD_SINGLE}) {
    // The kind is captured by value because the callable runs long after this loop has ended.
    cases.push_back({std::string(Name(lane)), [lane]() -> SceneObject& { return *BuildLane(lane).root; }});
  }
  for (INGAME_OBJECT car : {INGAME_OBJECT::CAR_GREEN, INGAME_OBJECT::CAR_RED, INGAME_OBJECT::CAR_WHITE,
                            INGAME_OBJECT::CAR_TAXI}) {
    // BuildCar hands back the object itself, where the lane, pickup and item builders return a
    // struct whose root must be dereferenced.
    cases.push_back({std::string(Name(car)), [car]() -> SceneObject& { return BuildCar(car); }});
  }
  for (INGAME_OBJECT pickup : {INGAME_OBJECT::COLLECTIBLE_COIN, INGAME_OBJECT::COLLECTIBLE_SUPERMODE,
                               INGAME_OBJECT::COLLECTIBLE_DRONE, INGAME_OBJECT::COLLECTIBLE_DOUBLEPOINTS}) {
    cases.push_back(
        {std::string(Name(pickup)), [pickup]() -> SceneObject& { return *BuildPickup(pickup).root; }});
  }
  for (INGAME_OBJECT item : {INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES, INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD,
                             INGAME_OBJECT::DELIVERY_ITEM_DOGS}) {
    cases.push_back(
        {std::string(Name(item)), [item]() -> SceneObject& { return *BuildDeliveryItem(item).root; }});
  }
  for (INVENTORY_OBJECT ball :
       {INVENTORY_OBJECT::BALL_COMMON_1, INVENTORY_OBJECT::BALL_COMMON_2, INVENTORY_OBJECT::BALL_RARE_1,
        INVENTORY_OBJECT::BALL_RARE_2, INVENTORY_OBJECT::BALL_LEGENDARY_1}) {
    // Balls are told apart by the number of their enum value, so two kinds never get the same test
    // name.
    cases.push_back({"ball_" + std::to_string(static_cast<int>(ball)),
                     [ball]() -> SceneObject& { return BuildBall(ball, nullptr); }});
  }
  return cases;
}

class EveryModelTest : public test::ModelTest, public ::testing::WithParamInterface<BuilderCase> {};

// What the renderer is handed is sound: unit normals matching each face's winding,
// colours in range, faces pointing outwards.
TEST_P(EveryModelTest, MeshesAreSoundForTheRenderer) {
  SceneObject& root = GetParam().build();
  const auto meshes = MeshesOf(root);
  // Stops here when nothing is shown, since the loop below would otherwise pass without checking a
  // single mesh.
  ASSERT_FALSE(meshes.empty());
  for (const test::DrawnMesh& drawn : meshes) {
    EXPECT_FALSE(drawn.mesh->name.empty()) << drawn.object->name;
    // Comparing with an empty list, not just testing for emptiness, makes a failure print each
    // problem found.
    EXPECT_EQ(test::MeshProblems(*drawn.mesh), std::vector<std::string>{});
    // An outline rim is drawn inside out, so only its far side shows round the silhouette.
    if (test::IsOutline(*drawn.mesh)) {
      EXPECT_LT(test::SignedVolume(*drawn.mesh), 0.0f) << drawn.mesh->name << " faces outwards";
    } else {
      // MeshProblems compares normals only with their own triangle's winding, so a mesh turned
      // wholly inside out, normals included, gets past it. The sign of the volume catches that: a
      // unit cube wound outwards gives +1, the same cube wound inwards -1.
      EXPECT_GT(test::SignedVolume(*drawn.mesh), 0.0f) << drawn.mesh->name << " faces inwards";
    }
  }
}

// Pools build many copies; each copy is a new tree showing the same meshes.
TEST_P(EveryModelTest, CopiesAreNewObjectsSharingTheMeshes) {
  SceneObject& first = GetParam().build();
  // Both copies stay in the World together, so differing addresses really mean two objects and not
  // one piece of memory used twice.
  SceneObject& second = GetParam().build();
  EXPECT_NE(&first, &second);
  const auto a = MeshesOf(first), b = MeshesOf(second);
  ASSERT_EQ(a.size(), b.size());
  // The same builder makes both trees and MeshesOf walks them in the same way, so equal positions
  // in the two lists are the same part. The size check above must stop the test first, because b
  // is indexed by a's length.
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NE(a[i].object, b[i].object);
    EXPECT_EQ(a[i].mesh, b[i].mesh) << a[i].mesh->name;
  }
  EXPECT_EQ(first.transform.Parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModelTest, ::testing::ValuesIn(AllBuilders()),
                         [](const ::testing::TestParamInfo<BuilderCase>& named) { return named.param.name; });

// Mesh names are the keys the meshes are shared by; two different meshes never share one.
TEST_F(ModelTest, DifferentMeshesHaveDifferentNames) {
  std::map<std::string, const Mesh*> byName;
  for (const BuilderCase& c : AllBuilders()) {
    for (const test::DrawnMesh& drawn : MeshesOf(c.build())) {
      // emplace leaves an existing entry alone, so the iterator points at the first mesh seen
      // under this name. A mesh shared by several models matches itself by address; another mesh
      // with the same name fails.
      const auto [it, inserted] = byName.emplace(drawn.mesh->name, drawn.mesh);
      EXPECT_EQ(it->second, drawn.mesh) << drawn.mesh->name;
    }
  }
}

// A kind a builder does not make still yields a whole model, never an empty tree.
TEST_F(ModelTest, UnknownKindsFallBackToAWholeModel) {
  const INGAME_OBJECT wrong = INGAME_OBJECT::NONE;
  // Comparing addresses is enough, as builds of one kind share their meshes: the fallback must
  // show the very mesh of the default kind, not a lookalike.
  EXPECT_EQ(MeshesOf(BuildCar(wrong)).front().mesh,
            MeshesOf(BuildCar(INGAME_OBJECT::CAR_GREEN)).front().mesh);
  EXPECT_EQ(MeshesOf(*BuildPickup(wrong).model).front().mesh,
            MeshesOf(*BuildPickup(INGAME_OBJECT::COLLECTIBLE_COIN).model).front().mesh);
  // For delivery items only the number of variants is compared, not their meshes.
  EXPECT_EQ(BuildDeliveryItem(wrong).variants.size(),
            BuildDeliveryItem(INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES).variants.size());
  EXPECT_EQ(MeshesOf(*BuildLane(wrong).root).front().mesh,
            MeshesOf(*BuildLane(INGAME_OBJECT::ROAD_MIDDLE).root).front().mesh);
  // The end pavement is judged by its parts: a drop point on the positive z side and a truck that
  // exists.
  const EndPavementModel pavement = BuildEndPavement(wrong);
  EXPECT_GT(pavement.dropPoint->transform.Position().z, 0.0f);
  EXPECT_NE(pavement.deliveryTruck, nullptr);
}

TEST_F(ModelTest, BuildersAttachToTheGivenParent) {
  SceneObject& holder = SceneObject::Create("Holder");
  const LaneModel lane = BuildLane(INGAME_OBJECT::ROAD_SINGLE, &holder.transform);
  // The car is hung on a group inside another model, so attaching is tried both under a plain
  // object and deeper in a built tree.
  SceneObject& car = BuildCar(INGAME_OBJECT::CAR_TAXI, &lane.carGroup->transform);
  EXPECT_EQ(lane.root->transform.Parent(), &holder.transform);
  EXPECT_EQ(car.transform.Parent(), &lane.carGroup->transform);
  EXPECT_TRUE(lane.carGroup->transform.IsChildOf(lane.root->transform));
}

}  // namespace
}  // namespace vel::models
