#include "gameplay/player/PlayerCameraRig.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace vel {

void PlayerCameraRig::LateUpdate() {
  if (!target) return;
  Transform& rig = GetTransform();
  // Follow the courier, but stop before the view runs past the end of either pavement.
  const float high = GameManager::MOVEMENT_LIMIT_UP - upperMargin;
  const float low = std::min(GameManager::MOVEMENT_LIMIT_DOWN + lowerMargin, high);
  const float wanted = std::clamp(target->Position().z, low, high);
  const float k = 1.0f - std::exp(-followRate * Time::unscaledDeltaTime);
  rig.localPosition.z += (wanted - rig.localPosition.z) * k;
}

}  // namespace vel
