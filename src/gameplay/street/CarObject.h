#pragma once
#include "config/Enums.h"
#include "platform/Component.h"

namespace vel {

class Transform;

// A pooled car of a lane. It sits on the car's root, the object that carries
// the "Danger" trigger, so a hit finds it on the collider's object.
class CarObject : public Component {
 public:
  INGAME_OBJECT ingameObject = INGAME_OBJECT::NONE;
  Transform* carTransform = nullptr;
  // False once the car is knocked away or returned; its lane then drops it.
  bool active = false;

  void ReturnToPool();

 protected:
  void Awake() override;
};

}  // namespace vel
