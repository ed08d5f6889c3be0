#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "platform/Component.h"

namespace vel {

// A pooled parcel, food bag or dog: shows one of its look variants and hops
// between the conveyor, the courier's holder and the drop points.
class DeliveryItemObject : public Component {
 public:
  INGAME_OBJECT ingameObject = INGAME_OBJECT::NONE;
  Transform* deliveryItemTransform = nullptr;
  std::vector<Transform*> items;
  int itemIndex = 0;

  // Hops to a target in the item's parent space.
  void Jump(glm::vec3 target, bool returnToPoolWhenCompleted);
  // The fling when a run ends with the item held.
  void GameEndAnimation(glm::vec3 position);
  void ReturnToPool();
  Transform* ShownItem() const;
  // Its own tweens and those of every look variant, the looks put back at rest.
  void StopTweens();

 protected:
  void OnEnable() override;
};

}  // namespace vel
