#pragma once
#include <vector>

#include "platform/Component.h"

namespace vel {

// Spins the propellers of the drone that lifts the courier.
class DroneObject : public Component {
 public:
  static constexpr float ROTATION_SPEED = 1000.0f;  // degrees per second
  std::vector<Transform*> propellers;

 protected:
  void Awake() override { propellerCount = static_cast<int>(propellers.size()); }
  void LateUpdate() override;

 private:
  int propellerCount = 0;
};

}  // namespace vel
