/*
 * Moves, turns and scales a window in or out while the background behind it darkens or clears. An
 * animated Show or Hide sets the starting pose, activates the object and starts the tweens. The
 * background's tween, which outlasts the window's, ends the animation through finish: that sets
 * the exact end pose, clears animating and tells UIManager. Instant calls set the end pose at
 * once.
 */
#include "ui/Popup.h"

#include <glm/gtc/quaternion.hpp>

#include "config/GameConfig.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "services/MotionPreference.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

void Play(SOUND sound) {
  if (AudioManager::Exists()) AudioManager::Instance().PlaySound(sound);
}

}  // namespace

// Gives the offset the window enters from or leaves to. A diagonal takes the full POSITION_OFFSET
// on both axes, so UP_RIGHT is (1500, 1500) and travels further than RIGHT at (1500, 0). NONE
// falls to the default and gives no offset.
glm::vec2 Popup::GetOffsetPosition(DIRECTION direction) {
  const float d = POSITION_OFFSET;
  switch (direction) {
    case DIRECTION::UP:
      return {0, d};
    case DIRECTION::UP_RIGHT:
      return {d, d};
    case DIRECTION::RIGHT:
      return {d, 0};
    case DIRECTION::DOWN_RIGHT:
      return {d, -d};
    case DIRECTION::DOWN:
      return {0, -d};
    case DIRECTION::DOWN_LEFT:
      return {-d, -d};
    case DIRECTION::LEFT:
      return {-d, 0};
    case DIRECTION::UP_LEFT:
      return {-d, d};
    default:
      return {0, 0};
  }
}

// Sets the whole pose in one step. Angles come in degrees and are turned to radians, which
// glm::quat expects.
void Popup::PlaceWindow(glm::vec2 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
  if (!popupWindowRect) return;
  popupWindowRect->anchoredPosition = position;
  Transform& window = popupWindowRect->GetTransform();
  window.localRotation = glm::quat(glm::radians(eulerDegrees));
  window.localScale = scale;
}

// Tweens are cancelled by the object they run on, so the background and the window are each named.
void Popup::CancelTweens() {
  if (popupBackgroundImage) Tweens::Cancel(popupBackgroundImage->Object());
  if (popupWindowRect) Tweens::Cancel(popupWindowRect->Object());
}

void Popup::AnimationDone() {
  if (UIManager::Exists()) UIManager::Instance().PopupAnimationDone();
}

// The move starts from where the window stands now, so PlaceWindow must have set the starting pose
// first. The three flags let a caller leave out a part that would not change.
void Popup::AnimateWindow(glm::vec2 to, glm::vec3 rotateTo, glm::vec3 scaleTo, float duration, Ease ease,
                          bool move, bool rotate, bool scale) {
  if (!popupWindowRect) return;
  SceneObject& window = popupWindowRect->Object();
  RectTransform* rect = popupWindowRect;
  if (move) {
    // The position is tweened as a vec3 with z at 0, and the callback drops z again.
    Tweens::Value(&window, glm::vec3(rect->anchoredPosition, 0), glm::vec3(to, 0), duration,
                  [rect](glm::vec3 p) { rect->anchoredPosition = glm::vec2(p); })
        .SetEase(ease);
  }
  if (rotate) Tweens::Rotate(window, rotateTo, duration).SetEase(ease);
  if (scale) Tweens::Scale(window, scaleTo, duration).SetEase(ease);
}

void Popup::Show(bool instant) {
  Play(SOUND::POPUP_APPEAR);
  if (instant) {
    // A tween still running would move the window away from the pose set below.
    CancelTweens();
    if (popupBackgroundImage) popupBackgroundImage->color = GameConfig::COLOR_BLACK_FADE;
    PlaceWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_ONE);
    Object().SetActive(true);
    AnimationDone();
    return;
  }
  // Hide sets the same flag, so a show is also dropped while a hide is running.
  if (animating) return;
  animating = true;
  // With reduced motion the window simply stands there while the background
  // darkens in the same time, so the window still takes no input meanwhile.
  const bool still = MotionPreference::Reduced();
  if (popupBackgroundImage) popupBackgroundImage->color = GameConfig::COLOR_BLACK_TRANSPARENT;
  if (still) {
    PlaceWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_ONE);
  } else {
    PlaceWindow(GetOffsetPosition(directionIn), startRotationIn, startScaleIn);
  }
  // Activated after the pose and colour are set, so the object does not appear as it was last
  // left.
  Object().SetActive(true);
  auto finish = [this] {
    if (popupBackgroundImage) popupBackgroundImage->color = GameConfig::COLOR_BLACK_FADE;
    PlaceWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_ONE);
    // Cleared before AnimationDone, so whoever is told finds the popup idle.
    animating = false;
    AnimationDone();
  };
  if (popupBackgroundImage) {
    // With the defaults the background takes 0.25 + 0.05 = 0.30 s and the window 0.25 s, so the
    // window has arrived when finish runs.
    Tweens::ColorTo(popupBackgroundImage->Object(), GameConfig::COLOR_BLACK_FADE,
                    durationIn + BACKGROUND_ANIMATION_EXTRA_DURATION)
        .SetEase(GameConfig::ANIMATION_POPUP_BACKGROUND_COLOR)
        .SetOnComplete(finish);
  } else {
    // Without a background there is no colour tween to carry finish, so a delayed call of the same
    // length does.
    Tweens::DelayedCall(&Object(), durationIn + BACKGROUND_ANIMATION_EXTRA_DURATION, finish);
  }
  if (still) return;
  // A part is animated where its start differs from rest. With the defaults, no direction and no
  // rotation, the window just grows from 0.0001 to 1.
  AnimateWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_ONE, durationIn, easingIn,
                directionIn != DIRECTION::NONE, startRotationIn != glm::vec3(0.0f),
                startScaleIn != GameConfig::VECTOR3_ONE);
}

void Popup::Hide(bool instant) {
  Play(SOUND::POPUP_DISAPPEAR);
  if (instant) {
    CancelTweens();
    if (popupBackgroundImage) popupBackgroundImage->color = GameConfig::COLOR_BLACK_TRANSPARENT;
    PlaceWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_NEAR_ZERO);
    animating = false;
    AnimationDone();
    Object().SetActive(false);
    return;
  }
  if (animating) return;
  animating = true;
  if (popupBackgroundImage) popupBackgroundImage->color = GameConfig::COLOR_BLACK_FADE;
  // The window leaves from its resting pose, whatever pose it had before.
  PlaceWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_ONE);
  Object().SetActive(true);
  auto finish = [this] {
    if (popupBackgroundImage) popupBackgroundImage->color = GameConfig::COLOR_BLACK_TRANSPARENT;
    PlaceWindow({0, 0}, glm::vec3(0.0f), GameConfig::VECTOR3_NEAR_ZERO);
    animating = false;
    AnimationDone();
    // Deactivated last, after the pose is set and UIManager has been told.
    Object().SetActive(false);
  };
  if (popupBackgroundImage) {
    Tweens::ColorTo(popupBackgroundImage->Object(), GameConfig::COLOR_BLACK_TRANSPARENT,
                    durationOut + BACKGROUND_ANIMATION_EXTRA_DURATION)
        .SetEase(GameConfig::ANIMATION_POPUP_BACKGROUND_COLOR)
        .SetOnComplete(finish);
  } else {
    Tweens::DelayedCall(&Object(), durationOut + BACKGROUND_ANIMATION_EXTRA_DURATION, finish);
  }
  // With reduced motion the window stays until the background has cleared, then goes.
  if (MotionPreference::Reduced()) return;
  AnimateWindow(GetOffsetPosition(directionOut), endRotationOut, endScaleOut, durationOut, easingOut,
                directionOut != DIRECTION::NONE, endRotationOut != glm::vec3(0.0f),
                endScaleOut != GameConfig::VECTOR3_ONE);
}

}  // namespace vel
