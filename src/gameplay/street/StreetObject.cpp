/*
 * Fills a pooled street row when it is taken, keeps it going and gives everything back at the end.
 * Init draws the direction, the decoration, the cars and the lane's speed; from then on Update
 * hands each frame's distance to the LaneTraffic member, which calls back for a new car whenever
 * one has left. A river runs a coroutine for its bridge instead. The `initialized` flag gates
 * both, and the game's end and level change events lead to ReturnToPool. LaneTraffic has to hear
 * Begin before the first car is made and Started after the last.
 */
#include "gameplay/street/StreetObject.h"

#include "config/GameConfig.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"

namespace vel {

namespace {

// Kept from the cars on both sides, so twice this must stay below CAR_MIN_SPACING: at the closest
// spacing of 10, 10 - 2 * 4 leaves a stretch of 2 for the pickup.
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
  // A state not listed here stops the lanes, so a new one in which the street should move has to
  // be added.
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

// The ending only halts the bridge where it stands, and continuing starts its cycle afresh from
// the raised deck. The `initialized` test keeps a row that is enabled but not set up from starting
// one.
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
  traffic.OutOfPlay();
  GameManager::OnGameEnding.Remove(this);
  GameManager::OnGameContinued.Remove(this);
  GameManager::OnGameEnded.Remove(this);
  GameManager::OnGameLevelChanged.Remove(this);
}

void StreetObject::Init(INGAME_OBJECT deliveryObjectType) {
  directionRightToLeft = Random::Value() < 0.5f;
  // Right to left is towards negative x, which takes a half turn about the y axis.
  facing = directionRightToLeft ? Transform::EulerToQuat({0, 180, 0}) : glm::quat(1, 0, 0, 0);
  cars.clear();
  collectibleObjects.clear();
  // Needs the final `facing`, and comes before CreateCar, which joins each car to the traffic.
  traffic.Begin(facing);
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
    // Integer ranges are used here as leaving out their upper bound, so the + 1 lets the maximum
    // itself come up: a maximum of 4 gives 2, 3 or 4 cars.
    const int carCount = Random::Range(2, GameManager::Instance().GetMaxCarCountOnStreet() + 1);
    for (int i = 0; i < carCount; ++i) {
      // Each car must be in the list before the next is made, since that one is placed behind the
      // last entry. Only the first may start in view.
      if (CarObject* car = CreateCar(GetRandomCar(), i == 0)) cars.push_back(car);
    }
    // One speed for the whole lane, so the gaps drawn at placing stay as they are while the cars
    // drive.
    carSpeed = Random::Range(CAR_SPEED_MIN, CAR_SPEED_MAX);
  }

  traffic.Started();
  // Set before the bridge starts, because its loop runs only while this holds.
  initialized = true;
  if (IsRiver()) StartBridgeCycle();
}

void StreetObject::ShowRandomProp() {
  if (props.empty()) return;
  // The draw counts null entries too; if one of those comes up, the row shows no decoration.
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
  // The index follows the order of `factories`. A delivery object without a depot has returned
  // above, leaving the depots and activeFactory untouched.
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
  // Values 1 and 3 both end in the default, so a coin has two of the four draws and the other two
  // kinds one each.
  switch (Random::Range(0, 4)) {
    case 0:
      return INGAME_OBJECT::COLLECTIBLE_DRONE;
    case 2:
      return INGAME_OBJECT::COLLECTIBLE_SUPERMODE;
    default:
      return INGAME_OBJECT::COLLECTIBLE_COIN;
  }
}

template <class T>
T* StreetObject::TakeIntoLane(INGAME_OBJECT type) const {
  PoolManager& pools = PoolManager::Instance();
  T* object =
      carGroup ? pools.GetInGameComponentUnder<T>(type, *carGroup) : pools.GetInGameComponent<T>(type);
  if (!object) return nullptr;
  Transform& t = object->GetTransform();
  // Set once the object is under its group, so that scale and turn are relative to the lane.
  t.localScale = glm::vec3(1.0f);
  t.localRotation = facing;
  return object;
}

// Places the car but leaves adding it to `cars` to the caller. Until then the list's last entry is
// still the car ahead, which the placing below relies on.
CarObject* StreetObject::CreateCar(INGAME_OBJECT type, bool positionCanBeOnScreen) {
  CarObject* car = TakeIntoLane<CarObject>(type);
  if (!car) return nullptr;
  Transform& t = car->GetTransform();
  traffic.Join(*car);

  const float edge = GameManager::CAR_SPAWN_POSITION;
  if (positionCanBeOnScreen) {
    t.localPosition = {Random::Range(-edge, edge), 0, -GameManager::ROAD_DEPTH_HALF};
    car->active = true;
    return car;
  }

  // Behind the rearmost car, and never closer to the screen than its entry edge.
  const bool empty = cars.empty();
  // RearmostCarPosition needs a car in the lane, hence the test for an empty one.
  const float a = empty ? 0.0f : traffic.RearmostCarPosition().x;
  float c;
  float x;
  if (directionRightToLeft) {
    // Say the entry edge is at 20. A rearmost car at 25 gives c = 25 and a place from 35 to 55;
    // one already at 8 gives c = 20 and a place from 30 to 50, still out of view.
    c = (empty || a < edge) ? edge : a;
    x = Random::Range(c + CAR_MIN_SPACING, c + CAR_MAX_SPACING);
  } else {
    c = (empty || a > -edge) ? -edge : a;
    x = Random::Range(c - CAR_MAX_SPACING, c - CAR_MIN_SPACING);
  }
  t.localPosition = {x, 0, -GameManager::ROAD_DEPTH_HALF};
  car->active = true;

  if (Random::Value() < PICKUP_CHANCE) {
    // The pickup lies between c and the new car: with c = 20 and x = 30 it falls from 24 to 26.
    // The position and kind are drawn before the pool is asked, so an empty pool does not change
    // the number of draws.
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
  CollectibleObject* pickup = TakeIntoLane<CollectibleObject>(type);
  if (!pickup) return nullptr;
  traffic.Join(*pickup);
  pickup->Activate();
  return pickup;
}

// Rows of every kind come through here once set up; Move itself stops early for one that has no
// lane.
void StreetObject::Update() {
  if (!initialized) return;
  if (!TrafficMoves(GameState::Current())) return traffic.StandStill();
  // Every car and pickup moves along the lane at the lane's speed; a taken
  // pickup or a knocked car drops out, those past the far edge go back to
  // their pools, and each car that left is replaced behind the rearmost. A
  // car knocked away by the super power is not replaced.
  traffic.Move(carSpeed * Time::deltaTime, [this] { AddCarBehind(); });
}

// Runs inside Move. If the pool gives nothing the lane stays one car short, as only a car that
// leaves calls for another.
void StreetObject::AddCarBehind() {
  if (CarObject* car = CreateCar(GetRandomCar(), false)) cars.push_back(car);
}

bool StreetObject::BridgeCycleRunning() const { return Routines::IsRunning(bridgeCycle); }

void StreetObject::StartBridgeCycle() {
  if (!bridgeTransform || !bridgeFallCollider) return;
  StopRoutine(bridgeCycle);
  bridgeCycle = StartRoutine(BridgeCycle());
}

// The tween runs apart from the routine, so it has to be cancelled as well or the deck would go on
// moving. The deck stays where it was caught.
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

    // The collider is on only while the deck rests at the bottom, not while it sinks or rises.
    bridgeFallCollider->SetEnabled(true);
    co_await WaitSeconds{GameConfig::TIME_BRIDGE_STAY_IN_DOWN_POSITION};
    if (!initialized) co_return;

    bridgeFallCollider->SetEnabled(false);
    Tweens::MoveLocalAxis(deck, 1, 0.0f, GameConfig::TIME_BRIDGE_ANIMATION).SetEase(Ease::OUT_BACK);
    co_await WaitSeconds{GameConfig::TIME_BRIDGE_ANIMATION};
  }
}

void StreetObject::ReturnToPool() {
  // Comes first, while the lists still hold the lane's cars and pickups.
  traffic.End();
  initialized = false;
  carSpeed = 0;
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
  // Last, once the row has let go of its cars, pickups and parent.
  PoolManager::Instance().ReturnInGameObject(ingameObject, Object());
}

}  // namespace vel
