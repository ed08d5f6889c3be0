#include "gameplay/street/LaneTraffic.h"

#include <algorithm>
#include <bit>

#include <glm/matrix.hpp>

#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "gameplay/street/CourierSpan.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"
#include "platform/RepeatedSum.h"
#include "platform/SceneObject.h"

namespace vel {

namespace {

// The lag holds a run per change of frame time; past this many the lane catches up at once.
constexpr std::size_t LAG_RUNS_MAX = 64;
// A sleeping lane looks at its front at least this often.
constexpr std::int64_t LOOK_AT_FRONT_MOST = 600;
// Far more than any car is long, and than a frame's step: nothing of a lane
// this far off behind the courier can touch it this frame. A lane near it
// brings its objects up to now from the front up to the first that far off,
// which leaves those behind that one further off still.
constexpr float COURIER_REACH = 30.0f;
// Further than a car or a pickup reaches from its origin along the lane.
constexpr float OBJECT_REACH = 5.0f;
// Triggers a row has of its own, beyond those of its cars and pickups.
constexpr std::size_t STATIC_COLLIDER_ROOM = 8;

Transform& TransformOf(CarObject& car) { return *car.carTransform; }
Transform& TransformOf(CollectibleObject& pickup) { return *pickup.collectibleTransform; }

}  // namespace

void LaneTraffic::Begin(const glm::quat& travel) {
  facing = travel;
  farEdge.rightToLeft = row.directionRightToLeft;
  frameMoveKnown = false;
  nextLookAtFront = 0;
  lag.clear();
  lag.reserve(LAG_RUNS_MAX + 1);
  steps = 0;
  placed = false;
  resting = false;
  movedNear = false;
}

void LaneTraffic::Started() {
  if (row.IsLane()) {
    // A lane holds at most one pickup in each gap between its cars, and replaces
    // each car that leaves: the lists never outgrow this while it runs.
    const std::size_t cars = row.cars.size();
    row.collectibleObjects.reserve(cars + 1);
    if (row.carGroup) row.carGroup->ReserveChildren(row.carGroup->Children().size() + cars + 1);
    // Each car and pickup brings a trigger and, once shown, a mesh into the
    // row's part of the world; none is shown yet.
    if (row.region) row.region->ReserveColliders(2 * (cars + 1) + STATIC_COLLIDER_ROOM);
    if (row.region) row.region->ReserveMoreRenderers(2 * (cars + 1));
  }
  JoinRowsInPlay();
}

void LaneTraffic::End() {
  LeaveRowsInPlay();
  lag.clear();
  if (row.region) row.region->SetSleeping(false);
}

void LaneTraffic::OutOfPlay() { LeaveRowsInPlay(); }

void LaneTraffic::StandStill() { FrameBegins(); }

bool LaneTraffic::FrameBegins() {
  CountRestedFrames();
  resting = false;
  LeadRowsInPlay();
  near = NearCourier();
  if (row.region) row.region->SetSleeping(!near);
  if (row.carGroup) return true;
  if (!near) RestWhileAway();
  return false;
}

bool LaneTraffic::NearCourier() {
  if (!placed) {
    // Rows stand still once the street is built.
    placed = true;
    if (row.carGroup) farEdge.groupToWorld = row.carGroup->LocalToWorld();
    const BoxCollider::Bounds span =
        row.region ? row.region->WorldBounds() : BoxCollider::Bounds{glm::vec3(-1e30f), glm::vec3(1e30f)};
    nearMinZ = span.min.z;
    nearMaxZ = span.max.z;
  }
  return CourierSpanNow().Near(nearMinZ, nearMaxZ);
}

std::size_t LaneTraffic::MoveAndReturnLeavers(float distance) {
  const glm::vec3& move = FrameMove(distance);
  return near ? MoveNear(move, !movedNear) : MoveAsleep(move);
}

// Every car and pickup that may touch the courier or leave makes this
// frame's step; those still far off behind the courier keep their lag, as in
// a sleeping lane, and catch up when looked at. Their triggers are set aside,
// so that contacts pass them over until they come near. Only near the
// courier are pickups taken and cars knocked: here they drop out of the lists.
std::size_t LaneTraffic::MoveNear(const glm::vec3& move, bool justWoken) {
  OweSteps(move, 1);
  nextLookAtFront = steps;  // the fronts change while awake
  farEdge.groupToWorld = row.carGroup->LocalToWorld();
  const CourierSpan& courier = CourierSpanNow();
  courierKnown = courier.known;
  reachFrom = row.directionRightToLeft ? courier.maxX + COURIER_REACH : courier.minX - COURIER_REACH;
  // The lists stand in the order of travel, the front first: once one is far
  // off, so is everything behind it. Those behind stay far off until the walk
  // below comes to them, as nothing moves them closer in between; a lane
  // just woken may have any of them yet to set aside.
  const auto walk = [&](auto& objects) {
    std::size_t reached = 0;
    for (; reached < objects.size(); ++reached) {
      auto& object = *objects[reached];
      if (!object.active) continue;  // taken or knocked: no longer the lane's
      CatchUp(object, TransformOf(object));
      if (FarOff(TransformOf(object))) break;
      SetTriggerAside(object, false);
      // What may meet the courier is seen as it is knocked away or taken.
      if (courierKnown) object.Show();
    }
    for (std::size_t i = reached; justWoken && i < objects.size(); ++i) SetTriggerAside(*objects[i], true);
    return reached;
  };

  std::vector<CollectibleObject*>& pickups = row.collectibleObjects;
  for (std::size_t i = walk(pickups); i-- > 0;) {
    CollectibleObject* pickup = pickups[i];
    // A pickup taken by the player is back in its pool already.
    if (!pickup->active || HasLeft(*pickup->collectibleTransform)) {
      if (pickup->active) pickup->ReturnToPool();
      pickups.erase(pickups.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  std::vector<CarObject*>& cars = row.cars;
  const auto nearEnd = cars.begin() + static_cast<std::ptrdiff_t>(walk(cars));
  cars.erase(std::remove_if(cars.begin(), nearEnd, [](const CarObject* car) { return !car->active; }),
             nearEnd);
  // A car is placed behind the rearmost, so those that left are in front.
  // They go back rearmost first.
  std::size_t left = 0;
  while (left < cars.size() && HasLeft(*cars[left]->carTransform)) ++left;
  for (std::size_t i = left; i-- > 0;) cars[i]->ReturnToPool();
  cars.erase(cars.begin(), cars.begin() + static_cast<std::ptrdiff_t>(left));
  carsBefore = cars.size();
  pickupsBefore = pickups.size();
  return left;
}

// The same step as MoveNear, made only by the objects that can leave this
// frame (those in front: the whole lane moves at one speed) and by the
// rearmost car when a new one is placed behind it; the others catch up when
// they are looked at. Away from the courier no car is knocked and no pickup
// taken, so every object of the lists is still in play.
std::size_t LaneTraffic::MoveAsleep(const glm::vec3& move) {
  // A look catches everything up and leaves the reckoning below standing; a new speed does not.
  if (OweSteps(move, 1) && move != reckonedMove) nextLookAtFront = steps;
  lookedAtFronts = steps >= nextLookAtFront;
  if (!lookedAtFronts) return 0;

  // Those that left go back in the order MoveNear sends them, the rearmost first.
  std::vector<CollectibleObject*>& pickups = row.collectibleObjects;
  std::size_t gone = 0;
  while (gone < pickups.size()) {
    CollectibleObject& pickup = *pickups[gone];
    CatchUp(pickup, *pickup.collectibleTransform);
    if (!HasLeft(*pickup.collectibleTransform)) break;
    ++gone;
  }
  for (std::size_t i = gone; i-- > 0;) {
    if (pickups[i]->active) pickups[i]->ReturnToPool();
  }
  pickups.erase(pickups.begin(), pickups.begin() + static_cast<std::ptrdiff_t>(gone));

  std::vector<CarObject*>& cars = row.cars;
  std::size_t passed = 0;
  while (passed < cars.size()) {
    CarObject& car = *cars[passed];
    CatchUp(car, *car.carTransform);
    if (!HasLeft(*car.carTransform)) break;
    ++passed;
  }
  std::size_t left = 0;
  for (std::size_t i = passed; i-- > 0;) {
    if (!cars[i]->active) continue;
    cars[i]->ReturnToPool();
    ++left;
  }
  cars.erase(cars.begin(), cars.begin() + static_cast<std::ptrdiff_t>(passed));
  return left;
}

void LaneTraffic::Settle() {
  if (near) {
    std::vector<CarObject*>& cars = row.cars;
    std::vector<CollectibleObject*>& pickups = row.collectibleObjects;
    for (std::size_t i = carsBefore; i < cars.size(); ++i)
      SetTriggerAside(*cars[i], FarOff(*cars[i]->carTransform));
    for (std::size_t i = pickupsBefore; i < pickups.size(); ++i)
      SetTriggerAside(*pickups[i], FarOff(*pickups[i]->collectibleTransform));
    if (lag.size() > LAG_RUNS_MAX) Look();
  } else if (lookedAtFronts) {
    if (lag.size() > LAG_RUNS_MAX) Look();
    nextLookAtFront = steps + 1 + StepsBeforeAnyCanLeave(frameMove);
    reckonedMove = frameMove;
  }
  if (!near) RestUntilFrontsMayLeave(frameMove);
  movedNear = near;
}

bool LaneTraffic::FarOff(const Transform& t) const {
  return courierKnown && farEdge.Before(t.localPosition, reachFrom);
}

void LaneTraffic::SetTriggerAside(LaneObject& object, bool aside) {
  if (object.triggerAside == aside) return;
  if (BoxCollider* trigger = object.Trigger(); row.region && trigger) row.region->SetAside(*trigger, aside);
  object.triggerAside = aside;
}

// How many more steps of this size the front car and the front pickup surely
// make before either passes the far edge: the others are behind them.
std::int64_t LaneTraffic::StepsBeforeAnyCanLeave(const glm::vec3& move) {
  std::int64_t safe = LOOK_AT_FRONT_MOST;
  if (!row.collectibleObjects.empty()) {
    CollectibleObject& front = *row.collectibleObjects.front();
    CatchUp(front, *front.collectibleTransform);
    safe = std::min(
        safe, farEdge.StepsSurelyShort(front.collectibleTransform->localPosition, move, LOOK_AT_FRONT_MOST));
  }
  if (!row.cars.empty()) {
    CarObject& front = *row.cars.front();
    CatchUp(front, *front.carTransform);
    safe =
        std::min(safe, farEdge.StepsSurelyShort(front.carTransform->localPosition, move, LOOK_AT_FRONT_MOST));
  }
  return safe;
}

const glm::vec3& LaneTraffic::FrameMove(float distance) {
  if (std::bit_cast<std::uint32_t>(distance) != std::bit_cast<std::uint32_t>(frameDistance) ||
      !frameMoveKnown) {
    frameDistance = distance;
    frameMove = facing * glm::vec3(distance, 0, 0);
    frameMoveKnown = true;
  }
  return frameMove;
}

bool LaneTraffic::OweSteps(const glm::vec3& move, std::int64_t count) {
  if (lag.empty()) {
    for (CarObject* car : row.cars) car->trafficStep = steps;
    for (CollectibleObject* pickup : row.collectibleObjects) pickup->trafficStep = steps;
  }
  steps += count;
  if (!lag.empty() && lag.back().move == move) {
    lag.back().until = steps;
    return false;
  }
  lag.push_back({move, steps});
  return true;
}

void LaneTraffic::Join(LaneObject& object) const { object.trafficStep = steps; }

const glm::vec3& LaneTraffic::RearmostCarPosition() const {
  CarObject& rearmost = *row.cars.back();
  CatchUp(rearmost, *rearmost.carTransform);
  return rearmost.carTransform->localPosition;
}

void LaneTraffic::CatchUp(LaneObject& object, Transform& t) const {
  for (const TrafficRun& run : lag) {
    if (run.until <= object.trafficStep) continue;
    // One step behind, as what a lane moves every frame is, the sum is one addition.
    const std::int64_t behind = run.until - object.trafficStep;
    t.localPosition =
        behind == 1 ? t.localPosition + run.move : AddRepeatedly(t.localPosition, run.move, behind);
    object.trafficStep = run.until;
  }
}

bool LaneTraffic::HasLeft(const Transform& t) const { return farEdge.Passed(t.localPosition); }

void LaneTraffic::Look() {
  CountRestedFrames();
  if (lag.empty()) return;
  for (CarObject* car : row.cars) CatchUp(*car, *car->carTransform);
  for (CollectibleObject* pickup : row.collectibleObjects) CatchUp(*pickup, *pickup->collectibleTransform);
  lag.clear();
}

void LaneTraffic::ShowInSight(const Region::Sight& sight) {
  CountRestedFrames();
  if (!row.carGroup) return;
  const glm::mat4 groupToRow = glm::inverse(row.GetTransform().LocalToWorld()) * row.carGroup->LocalToWorld();
  const float entryBound = row.directionRightToLeft ? sight.maxX + OBJECT_REACH : sight.minX - OBJECT_REACH;
  ShowFromFront(row.cars, entryBound, groupToRow);
  ShowFromFront(row.collectibleObjects, entryBound, groupToRow);
}

template <class Object>
void LaneTraffic::ShowFromFront(const std::vector<Object*>& objects, float entryBound,
                                const glm::mat4& groupToRow) {
  for (Object* object : objects) {
    Transform& t = TransformOf(*object);
    CatchUp(*object, t);
    if (object->Shown()) continue;
    const float x = (groupToRow * glm::vec4(t.localPosition, 1.0f)).x;
    if (row.directionRightToLeft ? x > entryBound : x < entryBound) return;
    object->Show();
  }
}

}  // namespace vel
