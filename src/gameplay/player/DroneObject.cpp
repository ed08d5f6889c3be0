#include "gameplay/player/DroneObject.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace vel {

void DroneObject::LateUpdate() {
  const float step = ROTATION_SPEED * Time::deltaTime;
  for (int i = 0; i < propellerCount; ++i) {
    // Opposite corners spin the other way, as on a real quadcopter.
    const float angle = (i == 0 || i == 3) ? -step : step;
    Transform& p = *propellers[i];
    p.localRotation = p.localRotation * glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0));
  }
}

}  // namespace vel
