#pragma once
#include "config/Enums.h"
#include "platform/Component.h"

namespace vel {

class Transform;

// A pooled pickup travelling on a lane between the cars: a coin, the super
// power or the drone. It sits on the root that carries the "Collectible" trigger.
class CollectibleObject : public Component {
 public:
  INGAME_OBJECT ingameObject = INGAME_OBJECT::NONE;
  Transform* collectibleTransform = nullptr;
  Transform* collectibleModelTransform = nullptr;  // the animated model inside
  bool active = false;

  // Marks it live and starts its idle animation.
  void Activate();
  void ReturnToPool();

 protected:
  void Awake() override;

 private:
  void BounceCoin();
};

}  // namespace vel
