#pragma once
#include <array>
#include <vector>

#include "config/Enums.h"
#include "platform/SceneObject.h"

namespace vel::models {

// Street rows. Each builder makes a new object tree under `parent` (may be
// null) and returns the parts the game drives. Meshes are built once and shared
// by every tree. Decoration variants come back all active; the game shows one.
// A kind a builder does not know builds its first kind (upper pavement, middle lane).

// PAVEMENT_END_UP (extends towards +z) or PAVEMENT_END_DOWN (towards -z).
struct EndPavementModel {
  SceneObject* root = nullptr;
  SceneObject* deliveryTruck = nullptr;  // pivot on the ground, so scaling y bounces it upwards
  SceneObject* dropPoint = nullptr;      // empty marker inside the truck's open back
  std::vector<SceneObject*> props;
};
EndPavementModel BuildEndPavement(INGAME_OBJECT kind, Transform* parent = nullptr);

// PAVEMENT_DEMO: the upper pavement behind the main menu, without truck or drop point.
struct DemoPavementModel {
  SceneObject* root = nullptr;
  std::vector<SceneObject*> props;
};
DemoPavementModel BuildDemoPavement(Transform* parent = nullptr);

// PAVEMENT_MIDDLE: 5 deep, a conveyor along +x from the running path into the depot.
struct MiddlePavementModel {
  SceneObject* root = nullptr;
  SceneObject* readyPosition = nullptr;  // empty marker at the front conveyor place
  // Parcels, fast food, dogs, in this order; all active as built.
  std::array<SceneObject*, 3> depots{};
  std::vector<SceneObject*> props;
};
MiddlePavementModel BuildMiddlePavement(Transform* parent = nullptr);

// ROAD_START, ROAD_MIDDLE, ROAD_END or ROAD_SINGLE: asphalt with a zebra crossing on
// the path; a kerb and solid edge line where the run of lanes begins or ends,
// a dashed divider towards the next lane of the run.
struct LaneModel {
  SceneObject* root = nullptr;
  SceneObject* carGroup = nullptr;  // empty child at the row origin
};
LaneModel BuildLane(INGAME_OBJECT kind, Transform* parent = nullptr);

// RIVER: banks and water, with a plank bridge across the path. The bridge is a
// separate child at local 0 when up; at local y = -1.4 it is under the water.
struct RiverModel {
  SceneObject* root = nullptr;
  SceneObject* bridge = nullptr;
  std::vector<SceneObject*> props;
};
RiverModel BuildRiver(Transform* parent = nullptr);

// PARK: lawn with a gravel path; props are trees, bushes, benches, flower beds, lamps.
struct ParkModel {
  SceneObject* root = nullptr;
  std::vector<SceneObject*> props;
};
ParkModel BuildPark(Transform* parent = nullptr);

}  // namespace vel::models
