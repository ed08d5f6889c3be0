/*
 * Puts the part in its start pose, then lets tweens carry it to no rotation and full scale.
 * Disabling cancels them and clears the flag that keeps OnEnable from starting twice.
 */
#include "ui/AnimatedUIElement.h"

#include <glm/gtc/quaternion.hpp>

#include "config/GameConfig.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/ui/Canvas.h"

namespace vel {

void AnimatedUIElement::OnEnable() {
  if (buttonRect) Tweens::Cancel(buttonRect->Object());
  if (animating || !buttonRect) return;
  animating = true;
  SceneObject& part = buttonRect->Object();
  // The pose is set at once, not by the tweens, so it already shows while delayIn runs.
  part.transform.localRotation = glm::quat(glm::radians(startRotationIn));
  part.transform.localScale = startScaleIn;
  if (startRotationIn != glm::vec3(0.0f)) {
    Tweens::Rotate(part, glm::vec3(0.0f), durationIn)
        .SetEase(easingIn)
        .SetDelay(delayIn)
        .SetIgnoreTimeScale();
  }
  // The sound hangs on this tween: a start scale of one plays none, even if the part turns.
  if (startScaleIn != GameConfig::VECTOR3_ONE) {
    // Copied to a local so that the callback holds the value and not a pointer to this component.
    const SOUND sound = soundIn;
    Tweens::Scale(part, GameConfig::VECTOR3_ONE, durationIn)
        .SetEase(easingIn)
        .SetDelay(delayIn)
        .SetIgnoreTimeScale()
        .SetOnStart([sound] {
          if (sound != SOUND::NONE && AudioManager::Exists()) AudioManager::Instance().PlaySound(sound);
        });
  }
}

void AnimatedUIElement::OnDisable() {
  if (buttonRect) Tweens::Cancel(buttonRect->Object());
  // Cleared here and not when the tweens end, so Animating() stays true for as long as the element
  // is shown.
  animating = false;
}

}  // namespace vel
