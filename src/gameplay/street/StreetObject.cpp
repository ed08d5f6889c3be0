#include "gameplay/street/StreetObject.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "config/GameConfig.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "gameplay/street/CourierSpan.h"
#include "gameplay/street/LaneEdge.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Region.h"
#include "platform/RepeatedSum.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"

namespace vel {

namespace {

constexpr float PICKUP_CLEARANCE = 4.0f;
constexpr float PICKUP_CHANCE = 0.4f;
constexpr float CAR_SPEED_MIN = 4.0f;
constexpr float CAR_SPEED_MAX = 7.0f;
constexpr float BRIDGE_TIME_UP = 1.8f;
constexpr float BRIDGE_SHAKE_X = 0.2f;
constexpr float BRIDGE_SHAKE_TIME = 0.1f;
constexpr float BRIDGE_TIME_SHAKEN = 1.0f;

// The lanes move while the street is on show, and stand still while the game
// is paused, in the continue menu or between levels.
bool TrafficMoves(GAMESTATE state) {
  switch (state) {
    case GAMESTATE::PLAYING:
    case GAMESTATE::PLAYING_CONTINUE:
    case GAMESTATE::MAIN_MENU:
    case GAMESTATE::GAMEEND_MENU:
    case GAMESTATE::LOADING_PLAY_AGAIN:
    case GAMESTATE::LOADING_GAMEPLAY:
      return true;
    default:
      return false;
  }
}

// The lag holds a run per change of frame time; past this many the lane catches up at once.
constexpr std::size_t LAG_RUNS_MAX = 64;
// A sleeping lane looks at its front at least this often.
constexpr std::int64_t LOOK_AT_FRONT_MOST = 600;
// Far more than any car is long, and than a frame's step: nothing of a lane
// this far off behind the courier can touch it this frame. A lane near it
// brings its objects up to now from the front up to the first that far off,
// which leaves those behind that one further off still.
constexpr float COURIER_REACH = 30.0f;
// Triggers a row has of its own, beyond those of its cars and pickups.
constexpr std::size_t STATIC_COLLIDER_ROOM = 8;

}  // namespace

bool StreetObject::IsLane() const {
  switch (ingameObject) {
    case INGAME_OBJECT::ROAD_START:
    case INGAME_OBJECT::ROAD_MIDDLE:
    case INGAME_OBJECT::ROAD_END:
    case INGAME_OBJECT::ROAD_SINGLE:
      return true;
    default:
      return false;
  }
}

void StreetObject::OnEnable() {
  GameManager::OnGameEnding.Add(this, [this] {
    if (IsRiver()) StopBridge();
  });
  GameManager::OnGameContinued.Add(this, [this] {
    if (IsRiver() && initialized) StartBridgeCycle();
  });
  GameManager::OnGameEnded.Add(this, [this] { ReturnToPool(); });
  GameManager::OnGameLevelChanged.Add(this, [this] { ReturnToPool(); });
}

void StreetObject::OnDisable() {
  LeaveRowsInPlay();
  GameManager::OnGameEnding.Remove(this);
  GameManager::OnGameContinued.Remove(this);
  GameManager::OnGameEnded.Remove(this);
  GameManager::OnGameLevelChanged.Remove(this);
}

void StreetObject::Init(INGAME_OBJECT deliveryObjectType) {
  directionRightToLeft = Random::Value() < 0.5f;
  farEdge.rightToLeft = directionRightToLeft;
  facing = directionRightToLeft ? Transform::EulerToQuat({0, 180, 0}) : glm::quat(1, 0, 0, 0);
  frameMoveKnown = false;
  nextLookAtFront = 0;
  cars.clear();
  collectibleObjects.clear();
  lag.clear();
  lag.reserve(LAG_RUNS_MAX + 1);
  steps = 0;
  placed = false;
  resting = false;
  movedNear = false;
  deliveryItemIngameObject = deliveryObjectType;

  switch (ingameObject) {
    case INGAME_OBJECT::PAVEMENT_END_UP:
    case INGAME_OBJECT::PAVEMENT_MIDDLE:
    case INGAME_OBJECT::PARK:
    case INGAME_OBJECT::RIVER:
    case INGAME_OBJECT::PAVEMENT_END_DOWN:
      ShowRandomProp();
      if (ingameObject == INGAME_OBJECT::PAVEMENT_MIDDLE) ShowDepot();
      break;
    default:
      break;
  }

  if (IsLane()) {
    const int carCount = Random::Range(2, GameManager::Instance().GetMaxCarCountOnStreet() + 1);
    for (int i = 0; i < carCount; ++i) {
      if (CarObject* car = CreateCar(GetRandomCar(), i == 0)) cars.push_back(car);
    }
    carSpeed = Random::Range(CAR_SPEED_MIN, CAR_SPEED_MAX);
    // A lane holds at most one pickup in each gap between its cars, and replaces
    // each car that leaves: the lists never outgrow this while it runs.
    collectibleObjects.reserve(cars.size() + 1);
    if (carGroup) carGroup->ReserveChildren(carGroup->Children().size() + cars.size() + 1);
    // Each car and pickup brings a trigger and a mesh into the row's part of the world.
    if (region) region->ReserveColliders(2 * (cars.size() + 1) + STATIC_COLLIDER_ROOM);
    if (region) region->ReserveMoreRenderers(cars.size() + 1);
  }

  initialized = true;
  JoinRowsInPlay();
  if (IsRiver()) StartBridgeCycle();
}

void StreetObject::ShowRandomProp() {
  if (props.empty()) return;
  const int shown = Random::Range(0, static_cast<int>(props.size()));
  for (int k = 0; k < static_cast<int>(props.size()); ++k) {
    if (props[k]) props[k]->SetActive(k == shown);
  }
}

void StreetObject::ShowDepot() {
  int depot;
  switch (deliveryItemIngameObject) {
    case INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES:
      depot = 0;
      break;
    case INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD:
      depot = 1;
      break;
    case INGAME_OBJECT::DELIVERY_ITEM_DOGS:
      depot = 2;
      break;
    default:
      return;
  }
  for (int k = 0; k < static_cast<int>(factories.size()); ++k) {
    if (factories[k]) factories[k]->SetActive(k == depot);
  }
  activeFactory = factories[depot];
}

INGAME_OBJECT StreetObject::GetRandomCar() {
  switch (Random::Range(0, 4)) {
    case 0:
      return INGAME_OBJECT::CAR_GREEN;
    case 1:
      return INGAME_OBJECT::CAR_RED;
    case 2:
      return INGAME_OBJECT::CAR_WHITE;
    default:
      return INGAME_OBJECT::CAR_TAXI;
  }
}

INGAME_OBJECT StreetObject::GetRandomCollectible() {
  switch (Random::Range(0, 4)) {
    case 0:
      return INGAME_OBJECT::COLLECTIBLE_DRONE;
    case 2:
      return INGAME_OBJECT::COLLECTIBLE_SUPERMODE;
    default:
      return INGAME_OBJECT::COLLECTIBLE_COIN;
  }
}

void StreetObject::PlaceInLane(Transform& t) const {
  t.SetParent(carGroup, false);
  t.localScale = glm::vec3(1.0f);
  t.localRotation = facing;
}

CarObject* StreetObject::CreateCar(INGAME_OBJECT type, bool positionCanBeOnScreen) {
  CarObject* car = PoolManager::Instance().GetInGameComponent<CarObject>(type);
  if (!car) return nullptr;
  Transform& t = car->GetTransform();
  PlaceInLane(t);
  car->trafficStep = steps;

  const float edge = GameManager::CAR_SPAWN_POSITION;
  if (positionCanBeOnScreen) {
    t.localPosition = {Random::Range(-edge, edge), 0, -GameManager::ROAD_DEPTH_HALF};
    car->active = true;
    return car;
  }

  // Behind the rearmost car, and never closer to the screen than its entry edge.
  const bool empty = cars.empty();
  const float a = empty ? 0.0f : cars.back()->carTransform->localPosition.x;
  float c;
  float x;
  if (directionRightToLeft) {
    c = (empty || a < edge) ? edge : a;
    x = Random::Range(c + CAR_MIN_SPACING, c + CAR_MAX_SPACING);
  } else {
    c = (empty || a > -edge) ? -edge : a;
    x = Random::Range(c - CAR_MAX_SPACING, c - CAR_MIN_SPACING);
  }
  t.localPosition = {x, 0, -GameManager::ROAD_DEPTH_HALF};
  car->active = true;

  if (Random::Value() < PICKUP_CHANCE) {
    const float px = directionRightToLeft ? Random::Range(c + PICKUP_CLEARANCE, x - PICKUP_CLEARANCE)
                                          : Random::Range(x + PICKUP_CLEARANCE, c - PICKUP_CLEARANCE);
    if (CollectibleObject* pickup = CreateCollectible(GetRandomCollectible())) {
      pickup->collectibleTransform->localPosition = {px, 0, -GameManager::ROAD_DEPTH_HALF};
      collectibleObjects.push_back(pickup);
    }
  }
  return car;
}

CollectibleObject* StreetObject::CreateCollectible(INGAME_OBJECT type) {
  CollectibleObject* pickup = PoolManager::Instance().GetInGameComponent<CollectibleObject>(type);
  if (!pickup) return nullptr;
  PlaceInLane(pickup->GetTransform());
  pickup->trafficStep = steps;
  pickup->Activate();
  return pickup;
}

void StreetObject::Update() {
  if (!initialized) return;
  CountRestedFrames();
  resting = false;
  LeadRowsInPlay();
  const bool near = NearCourier();
  if (region) region->SetSleeping(!near);
  if (!carGroup) {
    if (!near) RestWhileAway();
    return;
  }
  if (!TrafficMoves(GameState::Current())) return;
  if (near) {
    MoveTraffic(!movedNear);
  } else {
    MoveTrafficAsleep();
  }
  movedNear = near;
}

bool StreetObject::NearCourier() {
  if (!placed) {
    // Rows stand still once the street is built.
    placed = true;
    if (carGroup) farEdge.groupToWorld = carGroup->LocalToWorld();
    const BoxCollider::Bounds span =
        region ? region->WorldBounds() : BoxCollider::Bounds{glm::vec3(-1e30f), glm::vec3(1e30f)};
    nearMinZ = span.min.z;
    nearMaxZ = span.max.z;
  }
  return CourierSpanNow().Near(nearMinZ, nearMaxZ);
}

// Every car and pickup that may touch the courier or leave makes this
// frame's step; those still far off behind the courier keep their lag, as in
// a sleeping lane, and catch up when looked at. Their triggers are set aside,
// so that contacts pass them over until they come near. Only near the
// courier are pickups taken and cars knocked: here they drop out of the lists.
void StreetObject::MoveTraffic(bool justWoken) {
  const glm::vec3 move = FrameMove();
  OweSteps(move, 1);
  nextLookAtFront = steps;  // the fronts change while awake
  farEdge.groupToWorld = carGroup->LocalToWorld();
  const CourierSpan& courier = CourierSpanNow();
  const float reachFrom = directionRightToLeft ? courier.maxX + COURIER_REACH : courier.minX - COURIER_REACH;
  const auto farOff = [&](const Transform& t) {
    return courier.known && farEdge.Before(t.localPosition, reachFrom);
  };
  // The lists stand in the order of travel, the front first: once one is far
  // off, so is everything behind it. Those behind stay far off until the walk
  // below comes to them, as nothing moves them closer in between; a lane
  // just woken may have any of them yet to set aside.
  const auto walk = [&](auto& objects, auto transformOf) {
    std::size_t near = 0;
    for (; near < objects.size(); ++near) {
      LaneObject& object = *objects[near];
      if (!object.active) continue;  // taken or knocked: no longer the lane's
      CatchUp(object, transformOf(object));
      if (farOff(transformOf(object))) break;
      SetTriggerAside(object, false);
    }
    for (std::size_t i = near; justWoken && i < objects.size(); ++i) SetTriggerAside(*objects[i], true);
    return near;
  };

  const std::size_t pickupsNear = walk(collectibleObjects, [](LaneObject& object) -> Transform& {
    return *static_cast<CollectibleObject&>(object).collectibleTransform;
  });
  for (std::size_t i = pickupsNear; i-- > 0;) {
    CollectibleObject* pickup = collectibleObjects[i];
    // A pickup taken by the player is back in its pool already.
    if (!pickup->active || HasLeft(*pickup->collectibleTransform)) {
      if (pickup->active) pickup->ReturnToPool();
      collectibleObjects.erase(collectibleObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  const std::size_t carsNear = walk(
      cars, [](LaneObject& object) -> Transform& { return *static_cast<CarObject&>(object).carTransform; });
  // A car knocked away by the super power is not replaced.
  const auto nearEnd = cars.begin() + static_cast<std::ptrdiff_t>(carsNear);
  cars.erase(std::remove_if(cars.begin(), nearEnd, [](const CarObject* car) { return !car->active; }),
             nearEnd);
  // A car is placed behind the rearmost, so those that left are in front.
  // They go back rearmost first.
  std::size_t left = 0;
  while (left < cars.size() && HasLeft(*cars[left]->carTransform)) ++left;
  for (std::size_t i = left; i-- > 0;) cars[i]->ReturnToPool();
  cars.erase(cars.begin(), cars.begin() + static_cast<std::ptrdiff_t>(left));
  // New cars, and the pickups before them, come in behind the rearmost.
  const std::size_t oldCars = cars.size(), oldPickups = collectibleObjects.size();
  PlaceNewCars(left);
  for (std::size_t i = oldCars; i < cars.size(); ++i)
    SetTriggerAside(*cars[i], farOff(*cars[i]->carTransform));
  for (std::size_t i = oldPickups; i < collectibleObjects.size(); ++i)
    SetTriggerAside(*collectibleObjects[i], farOff(*collectibleObjects[i]->collectibleTransform));
  if (lag.size() > LAG_RUNS_MAX) Look();
}

void StreetObject::SetTriggerAside(LaneObject& object, bool aside) {
  if (object.triggerAside == aside) return;
  if (BoxCollider* trigger = object.Trigger(); region && trigger) region->SetAside(*trigger, aside);
  object.triggerAside = aside;
}

// The same step as MoveTraffic, made only by the objects that can leave this
// frame (those in front: the whole lane moves at one speed) and by the
// rearmost car when a new one is placed behind it; the others catch up when
// they are looked at. Away from the courier no car is knocked and no pickup
// taken, so every object of the lists is still in play.
void StreetObject::MoveTrafficAsleep() {
  const glm::vec3 move = FrameMove();
  // A look catches everything up and leaves the reckoning below standing; a new speed does not.
  if (OweSteps(move, 1) && move != reckonedMove) nextLookAtFront = steps;
  if (steps < nextLookAtFront) return RestUntilFrontsMayLeave(move);

  // Those that left go back in the order MoveTraffic sends them, the rearmost first.
  std::size_t gone = 0;
  while (gone < collectibleObjects.size()) {
    CollectibleObject& pickup = *collectibleObjects[gone];
    CatchUp(pickup, *pickup.collectibleTransform);
    if (!HasLeft(*pickup.collectibleTransform)) break;
    ++gone;
  }
  for (std::size_t i = gone; i-- > 0;) {
    if (collectibleObjects[i]->active) collectibleObjects[i]->ReturnToPool();
  }
  collectibleObjects.erase(collectibleObjects.begin(),
                           collectibleObjects.begin() + static_cast<std::ptrdiff_t>(gone));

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

  PlaceNewCars(left);
  if (lag.size() > LAG_RUNS_MAX) Look();
  nextLookAtFront = steps + 1 + StepsBeforeAnyCanLeave(move);
  reckonedMove = move;
  RestUntilFrontsMayLeave(move);
}

// How many more steps of this size the front car and the front pickup surely
// make before either passes the far edge: the others are behind them.
std::int64_t StreetObject::StepsBeforeAnyCanLeave(const glm::vec3& move) {
  std::int64_t safe = LOOK_AT_FRONT_MOST;
  if (!collectibleObjects.empty()) {
    CatchUp(*collectibleObjects.front(), *collectibleObjects.front()->collectibleTransform);
    safe = std::min(
        safe, farEdge.StepsSurelyShort(collectibleObjects.front()->collectibleTransform->localPosition, move,
                                       LOOK_AT_FRONT_MOST));
  }
  if (!cars.empty()) {
    CatchUp(*cars.front(), *cars.front()->carTransform);
    safe = std::min(
        safe, farEdge.StepsSurelyShort(cars.front()->carTransform->localPosition, move, LOOK_AT_FRONT_MOST));
  }
  return safe;
}

const glm::vec3& StreetObject::FrameMove() {
  const float distance = carSpeed * Time::deltaTime;
  if (std::bit_cast<std::uint32_t>(distance) != std::bit_cast<std::uint32_t>(frameDistance) ||
      !frameMoveKnown) {
    frameDistance = distance;
    frameMove = facing * glm::vec3(distance, 0, 0);
    frameMoveKnown = true;
  }
  return frameMove;
}

bool StreetObject::OweSteps(const glm::vec3& move, std::int64_t count) {
  if (lag.empty()) {
    for (CarObject* car : cars) car->trafficStep = steps;
    for (CollectibleObject* pickup : collectibleObjects) pickup->trafficStep = steps;
  }
  steps += count;
  if (!lag.empty() && lag.back().move == move) {
    lag.back().until = steps;
    return false;
  }
  lag.push_back({move, steps});
  return true;
}

void StreetObject::PlaceNewCars(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // A new car is placed behind the rearmost, wherever that is by now.
    if (!cars.empty()) CatchUp(*cars.back(), *cars.back()->carTransform);
    if (CarObject* car = CreateCar(GetRandomCar(), false)) cars.push_back(car);
  }
}

void StreetObject::CatchUp(LaneObject& object, Transform& t) const {
  for (const TrafficRun& run : lag) {
    if (run.until <= object.trafficStep) continue;
    // One step behind, as what a lane moves every frame is, the sum is one addition.
    const std::int64_t behind = run.until - object.trafficStep;
    t.localPosition =
        behind == 1 ? t.localPosition + run.move : AddRepeatedly(t.localPosition, run.move, behind);
    object.trafficStep = run.until;
  }
}

bool StreetObject::HasLeft(const Transform& t) const { return farEdge.Passed(t.localPosition); }

void StreetObject::Look() {
  CountRestedFrames();
  if (lag.empty()) return;
  for (CarObject* car : cars) CatchUp(*car, *car->carTransform);
  for (CollectibleObject* pickup : collectibleObjects) CatchUp(*pickup, *pickup->collectibleTransform);
  lag.clear();
}

bool StreetObject::BridgeCycleRunning() const { return Routines::IsRunning(bridgeCycle); }

void StreetObject::StartBridgeCycle() {
  if (!bridgeTransform || !bridgeFallCollider) return;
  StopRoutine(bridgeCycle);
  bridgeCycle = StartRoutine(BridgeCycle());
}

void StreetObject::StopBridge() {
  StopRoutine(bridgeCycle);
  bridgeCycle = {};
  if (bridgeTransform) Tweens::Cancel(bridgeTransform->Object());
}

Routine StreetObject::BridgeCycle() {
  SceneObject& deck = bridgeTransform->Object();
  while (initialized) {
    bridgeTransform->localPosition = glm::vec3(0.0f);
    bridgeFallCollider->SetEnabled(false);
    co_await WaitSeconds{BRIDGE_TIME_UP};

    AudioManager::Instance().PlaySound(SOUND::CREAK);
    Tweens::MoveLocalAxis(deck, 0, BRIDGE_SHAKE_X, BRIDGE_SHAKE_TIME).SetEase(Ease::SHAKE).SetLoopPingPong(1);
    co_await WaitSeconds{BRIDGE_TIME_SHAKEN};
    if (!initialized) co_return;

    Tweens::MoveLocalAxis(deck, 1, BRIDE_DOWN_POSITION, GameConfig::TIME_BRIDGE_ANIMATION)
        .SetEase(Ease::IN_BACK);
    co_await WaitSeconds{GameConfig::TIME_BRIDGE_ANIMATION};
    if (!initialized) co_return;

    bridgeFallCollider->SetEnabled(true);
    co_await WaitSeconds{GameConfig::TIME_BRIDGE_STAY_IN_DOWN_POSITION};
    if (!initialized) co_return;

    bridgeFallCollider->SetEnabled(false);
    Tweens::MoveLocalAxis(deck, 1, 0.0f, GameConfig::TIME_BRIDGE_ANIMATION).SetEase(Ease::OUT_BACK);
    co_await WaitSeconds{GameConfig::TIME_BRIDGE_ANIMATION};
  }
}

void StreetObject::ReturnToPool() {
  LeaveRowsInPlay();
  initialized = false;
  carSpeed = 0;
  lag.clear();
  if (region) region->SetSleeping(false);
  // Inactive entries are no longer ours: a knocked car flies off and returns
  // itself, a taken pickup went back already.
  for (CarObject* car : cars) {
    if (car->active) car->ReturnToPool();
  }
  for (CollectibleObject* pickup : collectibleObjects) {
    if (pickup->active) pickup->ReturnToPool();
  }
  cars.clear();
  collectibleObjects.clear();
  if (IsRiver()) {
    StopBridge();
    if (bridgeTransform) bridgeTransform->localPosition = glm::vec3(0.0f);
    if (bridgeFallCollider) bridgeFallCollider->SetEnabled(false);
  }
  GetTransform().SetParent(nullptr, true);
  PoolManager::Instance().ReturnInGameObject(ingameObject, Object());
}

}  // namespace vel
