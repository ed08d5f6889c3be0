#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Easing.h"

namespace vel {

class SceneObject;

// The settings of one running tween, returned by the Tweens factory so that
// options can be chained: Tweens::Scale(obj, one, 0.3f).SetEase(Ease::OUT_BACK).SetDelay(0.1f);
class TweenDesc {
 public:
  TweenDesc& SetEase(Ease ease);
  TweenDesc& SetDelay(float seconds);
  // Runs there and back count times; count <= 0 loops for ever.
  TweenDesc& SetLoopPingPong(int count = -1);
  // Runs from the start again count times in all; count <= 0 repeats for ever.
  TweenDesc& SetRepeat(int count);
  TweenDesc& SetIgnoreTimeScale(bool ignore = true);
  // Nothing reads what it moves but the eye: out of sight (in a region no
  // camera has looked at lately) it keeps time but shows only its ends.
  TweenDesc& SetOnlyLooks();
  TweenDesc& SetOnStart(std::function<void()> callback);
  // Called each step with the eased progress.
  TweenDesc& SetOnUpdate(std::function<void(float)> callback);
  TweenDesc& SetOnComplete(std::function<void()> callback);
  int Id() const { return id; }

 protected:
  int id = 0;
};

class Tweens {
 public:
  // World position.
  static TweenDesc& Move(SceneObject& object, glm::vec3 to, float duration);
  static TweenDesc& MoveLocal(SceneObject& object, glm::vec3 to, float duration);
  // One axis of the local position (0 = x, 1 = y, 2 = z).
  static TweenDesc& MoveLocalAxis(SceneObject& object, int axis, float to, float duration);
  // Local rotation to the given Euler angles in degrees, the short way round
  // on each axis (use RotateBy for whole turns).
  static TweenDesc& Rotate(SceneObject& object, glm::vec3 eulerTo, float duration);
  // Local rotation by the given Euler angles, added to where it is.
  static TweenDesc& RotateBy(SceneObject& object, glm::vec3 eulerBy, float duration);
  static TweenDesc& Scale(SceneObject& object, glm::vec3 to, float duration);
  // Colour of the object's Graphic (UI) or MeshRenderer tint.
  static TweenDesc& ColorTo(SceneObject& object, Color to, float duration);
  // A plain value; owner (may be null) ties the tween to an object for Cancel.
  static TweenDesc& Value(SceneObject* owner, float from, float to, float duration,
                          std::function<void(float)> apply);
  static TweenDesc& Value(SceneObject* owner, glm::vec3 from, glm::vec3 to, float duration,
                          std::function<void(glm::vec3)> apply);
  static TweenDesc& Value(SceneObject* owner, Color from, Color to, float duration,
                          std::function<void(Color)> apply);
  static TweenDesc& DelayedCall(SceneObject* owner, float delay, std::function<void()> callback);

  static void Cancel(SceneObject& object, bool callOnComplete = false);
  static void Cancel(int id, bool callOnComplete = false);
  static bool IsTweening(const SceneObject& object);
  static bool IsTweening(int id);
  static void PauseAll();
  static void ResumeAll();

  static void Tick(float scaledDelta, float realDelta);
  // While frame times hold steady, tweens that only wait or keep time out of
  // sight are set aside until the frame they may act in. Off, every tween is
  // looked at every frame: for checks that setting aside changes nothing.
  static void SetParking(bool allowed);
  static std::size_t Count();
  // Whether any tween still moves on: running and not held by PauseAll.
  static bool AnyAdvancing();
  static void Reset();
};

}  // namespace vel
