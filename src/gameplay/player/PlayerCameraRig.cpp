#include "gameplay/player/PlayerCameraRig.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameManager.h"
#include "platform/Engine.h"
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
  const float z = rig.localPosition.z + (wanted - rig.localPosition.z) * k;
  // It follows on real time, so it may still be gliding when the game is paused.
  if (z != rig.localPosition.z) Engine::NoteScreenChanged();
  rig.localPosition.z = z;
}

}  // namespace vel
