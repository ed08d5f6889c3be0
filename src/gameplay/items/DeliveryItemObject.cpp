/*
 * Splits an item's motion over two transforms: the root travels to the target while the shown look
 * hops or turns locally on top of it. OnEnable picks the look, and Jump and GameEndAnimation start
 * tweens on both levels. ReturnToPool therefore has to stop both before it hands the object back.
 */
#include "gameplay/items/DeliveryItemObject.h"

#include "config/GameConfig.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "pools/PoolManager.h"

namespace vel {

namespace {
constexpr float HOP_HEIGHT = 0.75f;
constexpr float FLING_HEIGHT = 3.0f;
constexpr float FLING_HALF_TIME = 0.2f;
}  // namespace

// Null when the list is empty or the index is out of range; Jump and GameEndAnimation then move
// the root alone.
Transform* DeliveryItemObject::ShownItem() const {
  return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? items[itemIndex] : nullptr;
}

void DeliveryItemObject::OnEnable() {
  if (!deliveryItemTransform) deliveryItemTransform = &GetTransform();
  itemIndex = Random::Range(0, static_cast<int>(items.size()));
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    Transform& variant = *items[i];
    variant.Object().SetActive(i == itemIndex);
    if (i != itemIndex) continue;
    variant.localScale = GameConfig::VECTOR3_ONE;
    variant.localRotation = GameConfig::QUATERNION_IDENTITY;
    variant.localPosition = GameConfig::VECTOR3_ZERO;
  }
}

void DeliveryItemObject::Jump(glm::vec3 target, bool returnToPoolWhenCompleted) {
  const float time = GameConfig::TIME_ANIMATION_DELIVERY_ITEM_MOVE_TO_DELIVERY_PERSON;
  Tweens::MoveLocal(deliveryItemTransform->Object(), target, time);
  Transform* shown = ShownItem();
  auto landed = [this, returnToPoolWhenCompleted] {
    deliveryItemTransform->localRotation = GameConfig::QUATERNION_IDENTITY;
    if (returnToPoolWhenCompleted) ReturnToPool();
  };
  // With no look to hop, a timer of the same length as the hop, up and down, still runs the
  // landing step, so the item gets back to the pool.
  if (!shown) {
    Tweens::DelayedCall(&deliveryItemTransform->Object(), 2 * time, landed);
    return;
  }
  // The root arrives after `time`, when the look is at its peak; the look then drops for as long
  // again, so landing comes at 2 * time.
  Tweens::MoveLocalAxis(shown->Object(), 1, HOP_HEIGHT, time).SetLoopPingPong(1).SetOnComplete(landed);
}

void DeliveryItemObject::GameEndAnimation(glm::vec3 position) {
  const float time = GameConfig::TIME_ANIMATION_GAME_END_DELIVERYITEM_MOVEMENT;
  Tweens::Move(deliveryItemTransform->Object(), position, time).SetEase(Ease::OUT_QUAD);
  Transform* shown = ShownItem();
  if (!shown) return;
  Tweens::MoveLocalAxis(shown->Object(), 1, FLING_HEIGHT, FLING_HALF_TIME)
      .SetEase(Ease::IN_OUT_QUAD)
      .SetLoopPingPong(1);
  // A whole turn either way, so the look ends with the rotation it started from.
  const float turn = Random::Sign() * 360.0f;
  Tweens::RotateBy(shown->Object(), {turn, 0, 0}, time).SetEase(Ease::IN_OUT_QUAD);
}

void DeliveryItemObject::StopTweens() {
  Tweens::Cancel(deliveryItemTransform->Object());
  // A hop cut short would leave the look in the air and the next hop would start there.
  for (Transform* variant : items) {
    Tweens::Cancel(variant->Object());
    variant->localPosition = GameConfig::VECTOR3_ZERO;
  }
}

void DeliveryItemObject::ReturnToPool() {
  StopTweens();
  // A carried item is a child of the courier's holder, so it is detached before the pool takes it.
  deliveryItemTransform->SetParent(nullptr, true);
  PoolManager::Instance().ReturnInGameObject(ingameObject, deliveryItemTransform->Object());
}

}  // namespace vel
