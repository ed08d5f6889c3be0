#pragma once
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace vel {

// Jiggles the gameplay camera around its resting place. Counts real time, so
// a shake ends even while the game is paused. With reduced motion the camera
// stays at rest, while the shake still runs its course.
class CameraShake : public Component {
 public:
  bool shakeRunning = false;

  void Shake(float duration, float amount);
  // Hooks for animation and effect events.
  void OnFXExplosion();
  void OnFXBlockFall();
  void OnFXMatch();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine ShakeRoutine(float duration, float amount);
  glm::vec3 restPosition{0.0f};
  double timeAtCurrentFrame = 0;
  double timeAtLastFrame = 0;
  float realFrameTime = 0;
  RoutineHandle shake;
};

}  // namespace vel
