#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/LaneEdge.h"
#include "gameplay/street/LaneObject.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace vel {

class BoxCollider;
class CollectibleObject;
class Region;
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
  // Brings every car and pickup up to now: a lane moves only the cars and
  // pickups that may leave, that a new car needs or, near the courier, that
  // may reach it.
  void Look();
  // Brings the cars up to now from the front, handing each to `seen` in turn,
  // until `seen` returns false: the cars behind that one keep their lag.
  template <class Seen>
  void LookAtCarsFromFront(Seen&& seen) {
    CountRestedFrames();
    for (CarObject* car : cars) {
      CatchUp(*car, *car->carTransform);
      if (!seen(*car)) return;
    }
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowRandomProp();
  void ShowDepot();
  // Into the car group, facing the direction of travel; where it stood before
  // does not matter, as the caller puts it in its place right after.
  void PlaceInLane(Transform& t) const;
  bool NearCourier();
  // A lane near the courier; just woken, when it was not the frame before.
  void MoveTraffic(bool justWoken);
  // Whether contacts pass over the object's trigger: its owner's word that
  // nothing that moves can reach it now.
  void SetTriggerAside(LaneObject& object, bool aside);
  void MoveTrafficAsleep();
  // The step every car and pickup of the lane makes this frame, along the travel.
  const glm::vec3& FrameMove();
  // Those not moved now owe `count` more steps of `move`; true when that
  // begins a new run of the lag.
  bool OweSteps(const glm::vec3& move, std::int64_t count);
  // Replacements for cars that left, each behind the rearmost.
  void PlaceNewCars(std::size_t count);
  // Moves the object by the steps it has not made yet.
  void CatchUp(LaneObject& object, Transform& t) const;
  bool HasLeft(const Transform& t) const;
  std::int64_t StepsBeforeAnyCanLeave(const glm::vec3& move);
  // Resting rows: a lane rests until its fronts may leave, a row without
  // traffic until the courier comes. The first row in play wakes those the
  // courier comes near, and the lanes when the frame time or the game's
  // state changes.
  void RestUntilFrontsMayLeave(const glm::vec3& move);
  void RestWhileAway();
  void CountRestedFrames();
  void JoinRowsInPlay();
  void LeaveRowsInPlay();
  void LeadRowsInPlay() const;
  void StartBridgeCycle();
  void StopBridge();
  void ReturnToPool();
  Routine BridgeCycle();
  RoutineHandle bridgeCycle;

  // The steps some objects have not made: each run moved by `move` up to step `until`.
  struct TrafficRun {
    glm::vec3 move;
    std::int64_t until;
  };
  std::vector<TrafficRun> lag;
  std::int64_t steps = 0;            // since the row was set up
  std::int64_t nextLookAtFront = 0;  // while asleep, nothing can leave before this step...
  glm::vec3 reckonedMove{0.0f};      // ...as long as each step is this one
  glm::quat facing{1, 0, 0, 0};      // cars and pickups turned along the travel
  // The last frame's step and the distance it was worked out from.
  glm::vec3 frameMove{0.0f};
  float frameDistance = 0;
  bool frameMoveKnown = false;
  bool placed = false;             // the row's matrix and its stretch along z are known
  bool resting = false;            // a lane resting, with frames to count
  bool movedNear = false;          // its traffic last moved near the courier
  std::int64_t passesCounted = 0;  // update passes whose frames it has counted
  LaneEdge farEdge;                // the lane's car group placement and direction
  float nearMinZ = 0, nearMaxZ = 0;
};

}  // namespace vel
