#pragma once
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Easing.h"
#include "services/AudioManager.h"

namespace vel {

class RectTransform;

// Pops in with a turn and a scale each time it is shown, on real time, so it
// also animates in the pause menu while the game stands still.
class AnimatedUIElement : public Component {
 public:
  RectTransform* buttonRect = nullptr;
  glm::vec3 startRotationIn{0.0f};
  glm::vec3 startScaleIn{0.0001f};
  float durationIn = 0.25f;
  Ease easingIn = Ease::IN_BACK;
  float delayIn = 0.0f;
  SOUND soundIn = SOUND::NONE;
  bool Animating() const { return animating; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool animating = false;
};

}  // namespace vel
