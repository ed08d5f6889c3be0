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
  // Follow the courier but keep the end pavements from drifting out of frame.
  const float low = std::min(GameManager::MOVEMENT_LIMIT_DOWN + 6.0f, GameManager::MOVEMENT_LIMIT_UP - 6.0f);
  const float wanted = std::clamp(target->Position().z, low, GameManager::MOVEMENT_LIMIT_UP - 6.0f);
  const float k = 1.0f - std::exp(-followRate * Time::unscaledDeltaTime);
  rig.localPosition.z += (wanted - rig.localPosition.z) * k;
}

}  // namespace vel
