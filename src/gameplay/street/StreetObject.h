#pragma once
#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/LaneTraffic.h"
#include "platform/Component.h"
#include "platform/Region.h"
#include "platform/Routine.h"

namespace vel {

class BoxCollider;
class CollectibleObject;
class SceneObject;
class Transform;

// One pooled row of the street. According to its kind it shows a decoration,
// runs a lane's traffic with the pickups between the cars, runs a river's
// sinking bridge or shows the middle pavement's depot. It returns itself, with
// its cars and pickups, to the pools when the street is discarded.
class StreetObject : public Component {
 public:
  static constexpr float CAR_MIN_SPACING = 10.0f;
  static constexpr float CAR_MAX_SPACING = 30.0f;
  static constexpr float BRIDE_DOWN_POSITION = -1.4f;

  INGAME_OBJECT ingameObject = INGAME_OBJECT::NONE;
  Transform* deliveryItemReadyPosition = nullptr;      // middle pavement
  Transform* deliveryItemDeliveredPosition = nullptr;  // end pavements
  SceneObject* deliveryTruck = nullptr;                // end pavements
  std::vector<CarObject*> cars;                        // spawn order: the last is the rearmost
  Transform* carGroup = nullptr;
  bool directionRightToLeft = false;
  float carSpeed = 0;
  SceneObject* bridge = nullptr;
  Transform* bridgeTransform = nullptr;
  BoxCollider* bridgeFallCollider = nullptr;
  std::vector<CollectibleObject*> collectibleObjects;
  std::vector<SceneObject*> props;
  INGAME_OBJECT deliveryItemIngameObject = INGAME_OBJECT::NONE;
  // Depots for parcels, fast food and dogs, in this order.
  std::array<SceneObject*, 3> factories{};
  SceneObject* activeFactory = nullptr;
  bool initialized = false;
  // The row's part of the world: it sleeps while the courier is not near.
  Region* region = nullptr;

  void Init(INGAME_OBJECT deliveryObjectType);
  // Null when the pool gives nothing.
  CarObject* CreateCar(INGAME_OBJECT type, bool positionCanBeOnScreen);
  static INGAME_OBJECT GetRandomCar();
  CollectibleObject* CreateCollectible(INGAME_OBJECT type);
  static INGAME_OBJECT GetRandomCollectible();

  bool IsLane() const;
  bool IsRiver() const { return ingameObject == INGAME_OBJECT::RIVER; }
  bool BridgeCycleRunning() const;
  // Brings every car and pickup up to now, for whoever reads where they are.
  void Look() { traffic.Look(); }
  // Brings up to now and shows the cars and pickups that may be seen within
  // the sight, in the row's space: the drawing's look.
  void ShowWhatIsInSight(const Region::Sight& sight) { traffic.ShowInSight(sight); }
  // Brings the cars up to now from the front, handing each to `seen` in turn,
  // until `seen` returns false: the cars behind that one may lag behind.
  template <class Seen>
  void LookAtCarsFromFront(Seen&& seen) {
    traffic.LookAtFront(cars, seen);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowRandomProp();
  void ShowDepot();
  // From its pool into the car group, facing the direction of travel; where
  // it stood before does not matter, as the caller puts it in its place right after.
  template <class T>
  T* TakeIntoLane(INGAME_OBJECT type) const;
  void AddCarBehind();
  void StartBridgeCycle();
  void StopBridge();
  void ReturnToPool();
  Routine BridgeCycle();
  RoutineHandle bridgeCycle;

  glm::quat facing{1, 0, 0, 0};  // cars and pickups turned along the travel
  LaneTraffic traffic{*this};
};

}  // namespace vel
