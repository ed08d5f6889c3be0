#pragma once
#include "platform/Component.h"

namespace vel {

// Sits on the courier's trigger volume and hands every entering contact to
// the game session by the other collider's physics layer.
class PlayerCollider : public Component {
 protected:
  void OnTriggerEnter(BoxCollider& other) override;
};

}  // namespace vel
