#pragma once
#include "gameplay/street/LaneObject.h"

namespace vel {

class Transform;

// A pooled pickup travelling on a lane between the cars: a coin, the super
// power or the drone. It sits on the root that carries the "Collectible" trigger.
class CollectibleObject : public LaneObject {
 public:
  Transform* collectibleTransform = nullptr;
  Transform* collectibleModelTransform = nullptr;  // the animated model inside

  // Marks it live and starts its idle animation.
  void Activate();
  void ReturnToPool();

 protected:
  void Awake() override;
};

}  // namespace vel
