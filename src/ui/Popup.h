#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "platform/Component.h"
#include "platform/Easing.h"

namespace vel {

class Image;
class RectTransform;

// A window that comes in over a dimmed background and goes out again. A show
// or hide asked for while it animates only plays its sound.
class Popup : public Component {
 public:
  static constexpr float POSITION_OFFSET = 1500.0f;
  static constexpr float BACKGROUND_ANIMATION_EXTRA_DURATION = 0.05f;

  RectTransform* popupBackgroundRect = nullptr;
  Image* popupBackgroundImage = nullptr;
  RectTransform* popupWindowRect = nullptr;
  DIRECTION directionIn = DIRECTION::NONE;
  glm::vec3 startRotationIn{0.0f};
  glm::vec3 startScaleIn{0.0001f};
  float durationIn = 0.25f;
  Ease easingIn = Ease::IN_BACK;
  DIRECTION directionOut = DIRECTION::NONE;
  glm::vec3 endRotationOut{0.0f};
  glm::vec3 endScaleOut{0.0001f};
  float durationOut = 0.25f;
  Ease easingOut = Ease::OUT_BACK;

  void Show(bool instant);
  void Hide(bool instant);
  bool Animating() const { return animating; }
  static glm::vec2 GetOffsetPosition(DIRECTION direction);

 private:
  void PlaceWindow(glm::vec2 position, glm::vec3 eulerDegrees, glm::vec3 scale);
  void CancelTweens();
  void AnimateWindow(glm::vec2 to, glm::vec3 rotateTo, glm::vec3 scaleTo, float duration, Ease ease,
                     bool move, bool rotate, bool scale);
  void AnimationDone();
  bool animating = false;
};

}  // namespace vel
