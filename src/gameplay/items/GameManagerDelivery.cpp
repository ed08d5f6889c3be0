/*
 * Takes delivery items from the conveyor to the drop point. A pickup moves the front item into the
 * courier's holder and starts a delayed refill; a delivery sends it to the pavement and scores it.
 * The deliveryItems list runs from front to back and holds only waiting items, while the carried
 * one is kept in activeDeliveryItemObject. The flag playerHasDeliveryItem decides whether the
 * pickup or the delivery area responds.
 */
#include <algorithm>

#include "config/GameConfig.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayView.h"
#include "gameplay/items/DeliveryItemObject.h"
#include "gameplay/player/PlayerObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"

namespace vel {

namespace {

constexpr float REFILL_DELAY = 0.2f;
constexpr float CONVEYOR_STEP_TIME = 0.2f;
constexpr float TRUCK_BOUNCE_SCALE = 1.5f;
constexpr float TRUCK_BOUNCE_TIME = 0.1f;

INGAME_OBJECT DeliveryKind(int r) {
  switch (r) {
    case 0:
      return INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES;
    case 1:
      return INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD;
    default:
      return INGAME_OBJECT::DELIVERY_ITEM_DOGS;
  }
}

}  // namespace

void GameManager::SetRandomDeliveryObject() {
  // Starting from the current kind forces at least one roll, and rolling goes on until the kind
  // differs, so two calls in a row never give the same one.
  INGAME_OBJECT kind = activeDeliveryObjectIngameObject;
  while (kind == activeDeliveryObjectIngameObject) kind = DeliveryKind(Random::Range(0, 3));
  activeDeliveryObjectIngameObject = kind;
}

DeliveryItemObject* GameManager::TakeDeliveryItem(glm::vec3 position) {
  auto* item =
      PoolManager::Instance().GetInGameComponent<DeliveryItemObject>(activeDeliveryObjectIngameObject);
  // The callers skip a null item, so an item the pool cannot supply just leaves the conveyor
  // shorter.
  if (!item) return nullptr;
  Transform& t = item->GetTransform();
  t.localScale = GameConfig::VECTOR3_ONE;
  t.localRotation = GameConfig::QUATERNION_IDENTITY;
  t.SetPosition(position);
  return item;
}

void GameManager::CreateDeliveryItems() {
  const glm::vec3 ready = deliveryItemReadyPosition ? deliveryItemReadyPosition->Position() : glm::vec3(0.0f);
  // Never puts out more than are left to deliver: with 2 remaining, at most 2 are placed, the
  // first at the ready point and the second one offset behind it.
  const int n = std::min(deliveryItemsRemaining, MAX_DELIVERY_ITEMS_ON_CONVEYOR);
  for (int k = 0; k < n; ++k) {
    if (DeliveryItemObject* item =
            TakeDeliveryItem(ready + deliveryItemReadyPositionOffset * static_cast<float>(k)))
      deliveryItems.push_back(item);
  }
}

void GameManager::PlayerHitPickupArea() {
  // Ignored while an item is already carried or when none is waiting.
  if (playerHasDeliveryItem || deliveryItems.empty()) return;
  DeliveryItemObject* item = deliveryItems.front();
  deliveryItems.erase(deliveryItems.begin());
  activeDeliveryItemObject = item;
  activeDeliveryItem = item->deliveryItemTransform;
  // Parented before the jump, because the jump's target is in parent space: zero is then the
  // holder itself, and the item lands there even while the courier runs on.
  activeDeliveryItem->SetParent(playerObject->deliveryItemGroup, true);
  item->Jump(GameConfig::VECTOR3_ZERO, false);
  playerHasDeliveryItem = true;
  // Counted now: a drop within the refill's wait must not make it top up one item too few.
  conveyorRefill = StartRoutine(RefillConveyor(deliveryItemsRemaining - 1));
  AudioManager::Instance().PlaySound(SOUND::PICKUP_ITEM);
}

// `after` is the number left once the item just picked up is delivered, so it covers the waiting
// items and those still to be put out.
Routine GameManager::RefillConveyor(int after) {
  co_await WaitSeconds{REFILL_DELAY};
  // Read after the wait, so a conveyor emptied in the meantime gives 0 and nothing is added or
  // moved.
  int c = static_cast<int>(deliveryItems.size());
  // Adds an item only if more are left than the ones already waiting. If the conveyor held 3 at
  // most, 5 remaining would give after = 4 > 2 and one more item; 3 remaining would give 2 > 2,
  // false, as the two waiting are the last.
  if (after > MAX_DELIVERY_ITEMS_ON_CONVEYOR - 1 && c > 0) {
    // Measured before the queue moves up, so the new item joins one offset behind the last and
    // then steps forward with the others.
    const glm::vec3 behind =
        deliveryItems.back()->deliveryItemTransform->Position() + deliveryItemReadyPositionOffset;
    if (DeliveryItemObject* item = TakeDeliveryItem(behind)) {
      deliveryItems.push_back(item);
      ++c;
    }
  }
  if (after > 0 && c > 0 && deliveryItemReadyPosition)
    deliveryItems.front()->Jump(deliveryItemReadyPosition->Position(), false);
  if (after > 1) {
    // The front item has its own hop to the ready point, so the slide starts at the second; c
    // already counts an item added above.
    for (int k = 1; k < c; ++k) {
      Transform& t = *deliveryItems[k]->deliveryItemTransform;
      Tweens::MoveLocalAxis(t.Object(), 0, t.localPosition.x - deliveryItemReadyPositionOffset.x,
                            CONVEYOR_STEP_TIME)
          .SetEase(Ease::OUT_BACK);
    }
  }
}

void GameManager::PlayerHitDeliveryArea() {
  if (!playerHasDeliveryItem || !activeDeliveryItemObject) return;
  DeliveryItemObject* item = activeDeliveryItemObject;
  // The pickup hop may still be running and would go on pulling the item towards its old target
  // during the jump to the drop point.
  item->StopTweens();
  item->deliveryItemTransform->SetParent(nullptr, true);

  const float z = playerTransform->Position().z;
  StreetObject* pavement = nullptr;
  // The side of the street is read from the sign of z. If neither pavement qualifies, the drop
  // point is the origin and there is no truck bounce or score popup, but the delivery still
  // counts.
  if (z > 0 && startPavementStreetObject && startPavementStreetObject->deliveryItemDeliveredPosition) {
    pavement = startPavementStreetObject;
  } else if (z < 0 && endPavementStreetObject && endPavementStreetObject->deliveryItemDeliveredPosition) {
    pavement = endPavementStreetObject;
  }
  const glm::vec3 drop = pavement ? pavement->deliveryItemDeliveredPosition->Position() : glm::vec3(0.0f);
  if (pavement && pavement->deliveryTruck) {
    SceneObject& truck = *pavement->deliveryTruck;
    glm::vec3 bounced = truck.transform.localScale;
    bounced.y = TRUCK_BOUNCE_SCALE;
    Tweens::Scale(truck, bounced, TRUCK_BOUNCE_TIME).SetEase(Ease::IN_OUT_QUAD).SetLoopPingPong(1);
    GameplayView::Current().CreateScoreIncrease(1, drop);
  }
  // The item returns itself to the pool when it lands, so nothing here has to track it any longer.
  item->Jump(drop, true);
  playerHasDeliveryItem = false;
  ScoreDelivery();
}

void GameManager::FlingDeliveryItem() {
  if (!activeDeliveryItemObject) return;
  activeDeliveryItem->SetParent(nullptr, true);
  const float readyZ = deliveryItemReadyPosition ? deliveryItemReadyPosition->Position().z : 0.0f;
  activeDeliveryItemObject->GameEndAnimation({0, 0, readyZ});
}

void GameManager::ReturnAllDeliveryItems() {
  // The flag matters here: after a delivery the pointer still names the last item, which goes back
  // through its own jump and must not be returned a second time.
  if (playerHasDeliveryItem && activeDeliveryItemObject) activeDeliveryItemObject->ReturnToPool();
  playerHasDeliveryItem = false;
  activeDeliveryItem = nullptr;
  activeDeliveryItemObject = nullptr;
  for (DeliveryItemObject* item : deliveryItems) item->ReturnToPool();
  deliveryItems.clear();
}

}  // namespace vel
