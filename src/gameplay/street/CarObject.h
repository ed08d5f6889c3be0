#pragma once
#include "gameplay/street/LaneObject.h"

namespace vel {

class Transform;

// A pooled car of a lane. It sits on the car's root, the object that carries
// the "Danger" trigger, so a hit finds it on the collider's object.
class CarObject : public LaneObject {
 public:
  Transform* carTransform = nullptr;

  void ReturnToPool();

 protected:
  void Awake() override;
};

}  // namespace vel
