#include "scenes/PoolTemplates.h"

#include <map>
#include <string>

#include "art/models/Models.h"
#include "gameplay/GameManager.h"
#include "gameplay/items/DeliveryItemObject.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"
#include "pools/PoolManager.h"
#include "ui/UiTemplates.h"

namespace vel {

namespace {

using K = INGAME_OBJECT;

// Pool sizes cover everything levels 1 to 10 and the demo street can have out
// at once, so play never clones: up to 7 lanes and 4 rivers or parks, at most
// 6 lanes of 5 cars (any mix of kinds), a pickup per gap, and the conveyor's 6
// items plus the held one and one hopping to its drop point.
constexpr int ROWS_OF_A_KIND = 7;
constexpr int CARS_OF_A_KIND = 30;
constexpr int PICKUPS_OF_A_KIND = 30;
constexpr int ITEMS_OF_A_KIND = 8;
constexpr int UI_OBJECTS_OF_A_KIND = 8;

// Trigger volumes, in the row's space (origin on its upper edge, x = 0 the
// courier's path).
constexpr glm::vec3 PATH_TRIGGER_SIZE{2.0f, 2.0f, 1.0f};
constexpr glm::vec3 PICKUP_AREA_CENTER{0.0f, 1.0f, -2.5f};
constexpr glm::vec3 DELIVERY_AREA_CENTER{0.0f, 1.0f, 2.5f};  // z mirrored for the lower pavement
constexpr glm::vec3 DELIVERY_AREA_SIZE{2.0f, 2.0f, 3.0f};
constexpr glm::vec3 FALL_TRIGGER_CENTER{0.0f, 0.75f, -1.25f};
constexpr glm::vec3 FALL_TRIGGER_SIZE{2.6f, 1.5f, 2.3f};
constexpr glm::vec3 PICKUP_TRIGGER_SIZE{1.0f, 1.2f, 1.0f};

// A trigger of a row lies inside the row's part of the world.
BoxCollider& AddTrigger(SceneObject& parent, const char* layer, glm::vec3 center, glm::vec3 size) {
  SceneObject& trigger = SceneObject::Create(layer, &parent.transform);
  trigger.layer = Layers::NameToLayer(layer);
  if (Region* region = parent.GetComponent<Region>()) region->Encompass(center, size);
  return trigger.AddComponent<BoxCollider>(center, size);
}

// A row's part of the world: its depth with a little to spare, as wide as
// any queue of cars can grow and as high as a hopping coin or a car reaches
// (a knocked car leaves its lane before it flies); the row's own meshes and
// triggers widen it where they reach further. Only rows whose box is in
// sight are drawn, so a box no taller than this keeps the far rows out.
const glm::vec3 ROW_REGION_CENTER{0, 0, -GameManager::ROAD_DEPTH_HALF};
const glm::vec3 ROW_REGION_SIZE{1e5f, 8.0f, GameManager::ROAD_DEPTH + 1.0f};

// Every row of a kind is built alike, of shared meshes: the first one built is measured.
void HoldRowMeshes(Region& region, K kind) {
  static std::map<K, BoxCollider::Bounds> measured;
  if (const auto known = measured.find(kind); known != measured.end()) return region.HoldDrawn(known->second);
  region.HoldMeshes();
  measured.emplace(kind, region.DrawnBounds());
}

StreetObject& AddStreet(SceneObject& root, K kind, const std::vector<SceneObject*>& props) {
  StreetObject& street = root.AddComponent<StreetObject>();
  street.ingameObject = kind;
  street.props = props;
  street.region = &root.AddComponent<Region>(ROW_REGION_CENTER, ROW_REGION_SIZE);
  street.region->onLook = [&street](const Region::Sight& sight) { street.ShowWhatIsInSight(sight); };
  HoldRowMeshes(*street.region, kind);
  return street;
}

SceneObject& BuildLaneRow(K kind) {
  const models::LaneModel lane = models::BuildLane(kind);
  AddStreet(*lane.root, kind, {}).carGroup = &lane.carGroup->transform;
  return *lane.root;
}

SceneObject& BuildRiverRow() {
  const models::RiverModel river = models::BuildRiver();
  StreetObject& street = AddStreet(*river.root, K::RIVER, river.props);
  street.bridge = river.bridge;
  street.bridgeTransform = &river.bridge->transform;
  // On the row rather than the bridge, so that it stays where the courier runs
  // while the deck sinks.
  street.bridgeFallCollider =
      &AddTrigger(*river.root, "FallCollider", FALL_TRIGGER_CENTER, FALL_TRIGGER_SIZE);
  street.bridgeFallCollider->SetEnabled(false);
  return *river.root;
}

SceneObject& BuildParkRow() {
  const models::ParkModel park = models::BuildPark();
  AddStreet(*park.root, K::PARK, park.props);
  return *park.root;
}

SceneObject& BuildMiddlePavementRow() {
  const models::MiddlePavementModel pavement = models::BuildMiddlePavement();
  StreetObject& street = AddStreet(*pavement.root, K::PAVEMENT_MIDDLE, pavement.props);
  street.deliveryItemReadyPosition = &pavement.readyPosition->transform;
  street.factories = pavement.depots;
  AddTrigger(*pavement.root, "PickupArea", PICKUP_AREA_CENTER, PATH_TRIGGER_SIZE);
  return *pavement.root;
}

SceneObject& BuildEndPavementRow(K kind) {
  const models::EndPavementModel pavement = models::BuildEndPavement(kind);
  StreetObject& street = AddStreet(*pavement.root, kind, pavement.props);
  street.deliveryTruck = pavement.deliveryTruck;
  street.deliveryItemDeliveredPosition = &pavement.dropPoint->transform;
  const float side = kind == K::PAVEMENT_END_UP ? 1.0f : -1.0f;
  AddTrigger(*pavement.root, "DeliveryArea", DELIVERY_AREA_CENTER * glm::vec3(1, 1, side),
             DELIVERY_AREA_SIZE);
  return *pavement.root;
}

// The demo pavement is never initialised, so its look is chosen here.
SceneObject& BuildDemoPavementRow() {
  const models::DemoPavementModel pavement = models::BuildDemoPavement();
  for (std::size_t k = 1; k < pavement.props.size(); ++k) pavement.props[k]->SetActive(false);
  AddStreet(*pavement.root, K::PAVEMENT_DEMO, pavement.props);
  return *pavement.root;
}

SceneObject& BuildCarObject(K kind) {
  SceneObject& root = models::BuildCar(kind);
  root.layer = Layers::NameToLayer("Danger");
  const models::CarBounds bounds = models::GetCarBounds(kind);
  root.AddComponent<BoxCollider>(bounds.center, bounds.size);
  CarObject& car = root.AddComponent<CarObject>();
  car.ingameObject = kind;
  car.carTransform = &root.transform;
  LaneObject::HideMeshes(root);
  return root;
}

SceneObject& BuildCollectibleObject(K kind) {
  const models::PickupModel pickup = models::BuildPickup(kind);
  pickup.root->layer = Layers::NameToLayer("Collectible");
  pickup.root->AddComponent<BoxCollider>(glm::vec3(0, models::PICKUP_HOVER_HEIGHT, 0), PICKUP_TRIGGER_SIZE);
  CollectibleObject& collectible = pickup.root->AddComponent<CollectibleObject>();
  collectible.ingameObject = kind;
  collectible.collectibleTransform = &pickup.root->transform;
  collectible.collectibleModelTransform = &pickup.model->transform;
  LaneObject::HideMeshes(*pickup.root);
  return *pickup.root;
}

SceneObject& BuildDeliveryItemObject(K kind) {
  const models::DeliveryItemModel model = models::BuildDeliveryItem(kind);
  DeliveryItemObject& item = model.root->AddComponent<DeliveryItemObject>();
  item.ingameObject = kind;
  item.deliveryItemTransform = &model.root->transform;
  for (SceneObject* variant : model.variants) item.items.push_back(&variant->transform);
  return *model.root;
}

// One pool's setting: its kind, its size and the template it clones.
template <class Entry, class Kind>
void AddPool(std::vector<Entry>& entries, Kind kind, int size, SceneTemplate prefab) {
  Entry entry;
  entry.type = kind;
  entry.poolSize = size;
  entry.prefab = std::move(prefab);
  entries.push_back(std::move(entry));
}

void AddIngame(PoolManager& pools, K kind, int size, SceneTemplate prefab) {
  AddPool(pools.ingameObjects, kind, size, std::move(prefab));
}

void AddUI(PoolManager& pools, UI_OBJECT kind, int size, SceneTemplate prefab) {
  AddPool(pools.uiObjects, kind, size, std::move(prefab));
}

}  // namespace

void BuildPoolTemplates(PoolManager& pools) {
  pools.ingameObjects.clear();
  AddIngame(pools, K::PAVEMENT_END_UP, 1,
            []() -> SceneObject& { return BuildEndPavementRow(K::PAVEMENT_END_UP); });
  AddIngame(pools, K::PAVEMENT_MIDDLE, 1, BuildMiddlePavementRow);
  for (K lane : {K::ROAD_START, K::ROAD_MIDDLE, K::ROAD_END, K::ROAD_SINGLE}) {
    AddIngame(pools, lane, ROWS_OF_A_KIND, [lane]() -> SceneObject& { return BuildLaneRow(lane); });
  }
  for (K car : {K::CAR_GREEN, K::CAR_RED, K::CAR_WHITE, K::CAR_TAXI}) {
    AddIngame(pools, car, CARS_OF_A_KIND, [car]() -> SceneObject& { return BuildCarObject(car); });
  }
  for (K pickup : {K::COLLECTIBLE_SUPERMODE, K::COLLECTIBLE_COIN, K::COLLECTIBLE_DRONE}) {
    AddIngame(pools, pickup, PICKUPS_OF_A_KIND,
              [pickup]() -> SceneObject& { return BuildCollectibleObject(pickup); });
  }
  AddIngame(pools, K::PARK, ROWS_OF_A_KIND, BuildParkRow);
  AddIngame(pools, K::RIVER, ROWS_OF_A_KIND, BuildRiverRow);
  AddIngame(pools, K::PAVEMENT_END_DOWN, 1,
            []() -> SceneObject& { return BuildEndPavementRow(K::PAVEMENT_END_DOWN); });
  for (K item : {K::DELIVERY_ITEM_POSTPACKAGES, K::DELIVERY_ITEM_FASTFOOD, K::DELIVERY_ITEM_DOGS}) {
    AddIngame(pools, item, ITEMS_OF_A_KIND,
              [item]() -> SceneObject& { return BuildDeliveryItemObject(item); });
  }
  AddIngame(pools, K::PAVEMENT_DEMO, 1, BuildDemoPavementRow);

  pools.uiObjects.clear();
  AddUI(pools, UI_OBJECT::SCORE_INCREASE, UI_OBJECTS_OF_A_KIND, BuildScoreIncreaseTemplate);
  AddUI(pools, UI_OBJECT::SPEECH_BUBBLE, UI_OBJECTS_OF_A_KIND, BuildSpeechBubbleTemplate);
  BuildInventoryPools(pools);
}

}  // namespace vel
