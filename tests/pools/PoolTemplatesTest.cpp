/*
 * Checks the pool templates the game is built with: that the kinds asked for have a pool, and that
 * the objects carry the components, layers and links they need in play. The fixture builds the
 * pools anew for each test, and Take lends objects from them without any being given back. The
 * last two tests compare mesh vertices with the box of the row's region, since a mesh reaching
 * outside it could vanish while still in view.
 */
#include "scenes/PoolTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "../platform/FrameFixture.h"
#include "framework/StartupEvents.h"
#include "gameplay/items/DeliveryItemObject.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"
#include "platform/render/Mesh.h"
#include "pools/PoolManager.h"
#include "scenes/Layers.h"

namespace vel {
namespace {

using K = INGAME_OBJECT;

class PoolTemplatesTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    RegisterLayers();
    pools = &SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    // Fills the manager's entry lists; the event below then builds the pools from them, so the
    // order matters.
    BuildPoolTemplates(*pools);
    StartupEvents::OnLoadingSceneCompleted.Raise();
  }

  // Needs a kind that has a pool. The check is an EXPECT because an ASSERT returns without a
  // value, which a function returning a reference cannot do.
  SceneObject& Take(K kind) {
    SceneObject* object = pools->GetInGameObject(kind);
    EXPECT_NE(nullptr, object) << Name(kind);
    return *object;
  }

  // The trigger volumes in an object's tree that sit on the named layer.
  static std::vector<BoxCollider*> Triggers(SceneObject& root, const char* layer) {
    std::vector<BoxCollider*> all, found;
    root.GetComponentsInChildren(all, true);
    for (BoxCollider* c : all) {
      // The layer is read from the object the collider sits on, not from root, as a trigger may be
      // a child with a layer of its own.
      if (c->Object().layer == Layers::NameToLayer(layer)) found.push_back(c);
    }
    return found;
  }

  PoolManager* pools = nullptr;
};

TEST_F(PoolTemplatesTest, EveryKindTheGameAsksForHasItsOwnPool) {
  std::set<int> kinds;
  for (const IngameObject& entry : pools->ingameObjects) {
    // insert reports false in second when the kind is already there, so two entries for one kind
    // fail here.
    EXPECT_TRUE(kinds.insert(static_cast<int>(entry.type)).second) << "twice: " << Name(entry.type);
    EXPECT_GE(entry.poolSize, 1) << Name(entry.type);
  }
  // Walks the numbers 1 to 21 rather than the entries, so that a forgotten kind is noticed.
  // COLLECTIBLE_DOUBLEPOINTS alone may be without a pool.
  for (int kind = 1; kind <= 21; ++kind) {
    if (kind == static_cast<int>(K::COLLECTIBLE_DOUBLEPOINTS)) continue;
    EXPECT_TRUE(kinds.count(kind)) << "no pool for " << Name(static_cast<K>(kind));
  }
  for (UI_OBJECT ui : {UI_OBJECT::SCORE_INCREASE, UI_OBJECT::SPEECH_BUBBLE}) {
    EXPECT_NE(nullptr, pools->GetUIObject(ui)) << static_cast<int>(ui);
  }
}

TEST_F(PoolTemplatesTest, RowsKnowTheirKindAndCarryWhatTheirKindNeeds) {
  for (K kind : {K::PAVEMENT_END_UP, K::PAVEMENT_MIDDLE, K::ROAD_START, K::ROAD_MIDDLE, K::ROAD_END, K::PARK,
                 K::RIVER, K::ROAD_SINGLE, K::PAVEMENT_END_DOWN, K::PAVEMENT_DEMO}) {
    SceneObject& row = Take(kind);
    StreetObject* street = row.GetComponent<StreetObject>();
    ASSERT_NE(nullptr, street) << Name(kind);
    EXPECT_EQ(kind, street->ingameObject);
    // Only lanes need a car group, and it has to hang below the row to move with it.
    if (street->IsLane()) {
      ASSERT_NE(nullptr, street->carGroup) << Name(kind);
      EXPECT_TRUE(street->carGroup->IsChildOf(row.transform));
    }
  }
  StreetObject& river = *Take(K::RIVER).GetComponent<StreetObject>();
  ASSERT_NE(nullptr, river.bridgeTransform);
  ASSERT_NE(nullptr, river.bridgeFallCollider);
  EXPECT_FALSE(river.bridgeFallCollider->Enabled()) << "off until the bridge has sunk";
  EXPECT_FALSE(river.bridgeFallCollider->GetTransform().IsChildOf(*river.bridgeTransform))
      << "the trigger stays where the courier runs while the deck sinks";

  SceneObject& middle = Take(K::PAVEMENT_MIDDLE);
  StreetObject& pavement = *middle.GetComponent<StreetObject>();
  EXPECT_NE(nullptr, pavement.deliveryItemReadyPosition);
  for (SceneObject* depot : pavement.factories) EXPECT_NE(nullptr, depot);
  EXPECT_EQ(1u, Triggers(middle, "PickupArea").size());

  for (K end : {K::PAVEMENT_END_UP, K::PAVEMENT_END_DOWN}) {
    SceneObject& object = Take(end);
    const StreetObject& street = *object.GetComponent<StreetObject>();
    EXPECT_NE(nullptr, street.deliveryItemDeliveredPosition) << Name(end);
    EXPECT_NE(nullptr, street.deliveryTruck) << Name(end);
    const auto areas = Triggers(object, "DeliveryArea");
    ASSERT_EQ(1u, areas.size()) << Name(end);
    // Reached before the courier turns back, 4 units into the pavement.
    const float z = areas[0]->WorldBounds().min.z + areas[0]->WorldBounds().max.z;
    // z is min plus max, twice the middle of the area, so its sign tells the side: positive for
    // the upper end and not positive for the lower one.
    EXPECT_EQ(end == K::PAVEMENT_END_UP, z > 0) << Name(end);
  }
}

TEST_F(PoolTemplatesTest, CarsAndPickupsAreHitThroughTheirOwnLayers) {
  for (K kind : {K::CAR_GREEN, K::CAR_RED, K::CAR_WHITE, K::CAR_TAXI}) {
    SceneObject& car = Take(kind);
    EXPECT_EQ(Layers::NameToLayer("Danger"), car.layer) << Name(kind);
    EXPECT_NE(nullptr, car.GetComponent<BoxCollider>()) << "the hit object carries the car";
    ASSERT_NE(nullptr, car.GetComponent<CarObject>());
    // The car has to know its own kind, as returning an object to its pool needs the kind.
    EXPECT_EQ(kind, car.GetComponent<CarObject>()->ingameObject);
    EXPECT_EQ(&car.transform, car.GetComponent<CarObject>()->carTransform);
  }
  for (K kind : {K::COLLECTIBLE_COIN, K::COLLECTIBLE_SUPERMODE, K::COLLECTIBLE_DRONE}) {
    SceneObject& pickup = Take(kind);
    EXPECT_EQ(Layers::NameToLayer("Collectible"), pickup.layer) << Name(kind);
    EXPECT_NE(nullptr, pickup.GetComponent<BoxCollider>());
    const CollectibleObject* collectible = pickup.GetComponent<CollectibleObject>();
    ASSERT_NE(nullptr, collectible);
    EXPECT_EQ(kind, collectible->ingameObject);
    ASSERT_NE(nullptr, collectible->collectibleModelTransform);
    EXPECT_TRUE(collectible->collectibleModelTransform->IsChildOf(pickup.transform));
  }
}

TEST_F(PoolTemplatesTest, DeliveryItemsCarryTheirLooks) {
  for (K kind : {K::DELIVERY_ITEM_POSTPACKAGES, K::DELIVERY_ITEM_FASTFOOD, K::DELIVERY_ITEM_DOGS}) {
    const DeliveryItemObject* item = Take(kind).GetComponent<DeliveryItemObject>();
    ASSERT_NE(nullptr, item) << Name(kind);
    EXPECT_EQ(kind, item->ingameObject);
    EXPECT_FALSE(item->items.empty());
    EXPECT_EQ(&item->Object().transform, item->deliveryItemTransform);
  }
}

// The renderer leaves out whatever is under a region whose drawn box is out
// of sight: every mesh a row can show, its props and depots included, and
// those of the cars and pickups travelling it, must lie within that box.
class RowRegionTest : public PoolTemplatesTest {
 protected:
  // How far the region's drawn box misses the mesh's corners, 0 when it holds them.
  static float Overhang(const Region& region, const MeshRenderer& renderer, float spin) {
    // The drawn box's corners, as the renderer tests them.
    const BoxCollider::Bounds drawn = region.DrawnBounds();
    // The drawn bounds are in the region's own space. The eight corners are turned into world
    // space and a new box is put around them, because after a rotation the two extreme corners
    // alone would not span it.
    const glm::mat4 toWorld = region.GetTransform().LocalToWorld();
    BoxCollider::Bounds box{glm::vec3(toWorld * glm::vec4(drawn.min, 1.0f)),
                            glm::vec3(toWorld * glm::vec4(drawn.min, 1.0f))};
    // Corner 0 is already in the box. Bits 1, 2 and 4 pick the maximum on x, y and z: corner 5 is
    // max x, min y, max z.
    for (int corner = 1; corner < 8; ++corner) {
      const glm::vec3 at(toWorld * glm::vec4(corner & 1 ? drawn.max.x : drawn.min.x,
                                             corner & 2 ? drawn.max.y : drawn.min.y,
                                             corner & 4 ? drawn.max.z : drawn.min.z, 1.0f));
      box.min = glm::min(box.min, at);
      box.max = glm::max(box.max, at);
    }
    const glm::mat4 world = renderer.GetTransform().LocalToWorld();
    float worst = 0;
    for (const Vertex& v : renderer.mesh->vertices) {
      const glm::vec3 p(world * glm::vec4(v.position, 1.0f));
      // A spinning model sweeps a sphere around its object's origin.
      const glm::vec3 centre = renderer.GetTransform().Position();
      // With spin 0 the reach is 0 and only the vertex itself counts. With spin 1 a vertex 2 units
      // from the origin must have room for 2 units in every direction.
      const float reach = spin * glm::length(p - centre);
      const glm::vec3 low = glm::min(p, centre - reach), high = glm::max(p, centre + reach);
      // A point inside gives no positive difference on any of the six sides, so worst stays
      // exactly 0 and the tests can compare without a tolerance.
      worst = std::max({worst, box.min.x - low.x, box.min.y - low.y, box.min.z - low.z, high.x - box.max.x,
                        high.y - box.max.y, high.z - box.max.z});
    }
    return worst;
  }

  static std::vector<MeshRenderer*> Renderers(SceneObject& root) {
    std::vector<MeshRenderer*> found;
    root.GetComponentsInChildren(found, true);
    return found;
  }
};

TEST_F(RowRegionTest, EveryMeshARowShowsLiesInItsRegion) {
  for (K kind : {K::PAVEMENT_END_UP, K::PAVEMENT_MIDDLE, K::ROAD_START, K::ROAD_MIDDLE, K::ROAD_END,
                 K::ROAD_SINGLE, K::PARK, K::RIVER, K::PAVEMENT_END_DOWN, K::PAVEMENT_DEMO}) {
    SceneObject& row = Take(kind);
    const Region* region = row.GetComponent<Region>();
    ASSERT_NE(nullptr, region) << Name(kind);
    const std::vector<MeshRenderer*> renderers = Renderers(row);
    // Without this a row with no meshes would pass, since the loop would have nothing to check.
    EXPECT_FALSE(renderers.empty()) << Name(kind);
    for (const MeshRenderer* renderer : renderers)
      EXPECT_EQ(0.0f, Overhang(*region, *renderer, 0)) << Name(kind) << ": " << renderer->Object().name;
  }
}

TEST_F(RowRegionTest, CarsAndPickupsInALaneLieInItsRegion) {
  StreetObject& lane = *Take(K::ROAD_SINGLE).GetComponent<StreetObject>();
  ASSERT_NE(nullptr, lane.carGroup);
  // Pickups turn and hop: their sweep is allowed for with room to rise.
  const struct {
    K kind;
    // 1 for models that turn around themselves, 0 for those that do not. It also sets the height
    // in the lane, 2 units for pickups and 0 for cars.
    float spin;
  } travellers[] = {{K::CAR_GREEN, 0},
                    {K::CAR_RED, 0},
                    {K::CAR_WHITE, 0},
                    {K::CAR_TAXI, 0},
                    {K::COLLECTIBLE_COIN, 1},
                    {K::COLLECTIBLE_DRONE, 1},
                    {K::COLLECTIBLE_SUPERMODE, 1}};
  for (const auto& traveller : travellers) {
    // Both directions of travel, as a model need not reach equally far in front of and behind its
    // origin.
    for (float turn : {0.0f, 180.0f}) {
      // The far places, 5000 units to each side, show that the region's box reaches along the lane
      // and not just around its middle.
      for (float x : {-5000.0f, 0.0f, 5000.0f}) {
        // Each pass borrows another object, six per kind, and leaves it in the lane.
        SceneObject& object = Take(traveller.kind);
        object.transform.SetParent(lane.carGroup, false);
        object.transform.localPosition = {x, 2.0f * traveller.spin, -1.25f};
        object.transform.SetLocalEulerAngles({0, turn, 0});
        for (const MeshRenderer* renderer : Renderers(object))
          EXPECT_EQ(0.0f, Overhang(*lane.region, *renderer, traveller.spin))
              << Name(traveller.kind) << " at " << x << " turned " << turn;
      }
    }
  }
}

}  // namespace
}  // namespace vel
