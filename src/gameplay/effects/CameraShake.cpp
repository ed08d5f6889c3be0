#include "gameplay/effects/CameraShake.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "services/MotionPreference.h"

namespace vel {

void CameraShake::Awake() {
  timeAtLastFrame = timeAtCurrentFrame = Time::realtimeSinceStartup;
  // A shake's frame is made here once and dropped unstarted, drawing nothing:
  // from then on the routines keep spare frames of its size, and the first
  // knock of a run takes one instead of the heap's.
  const Routine unstarted = ShakeRoutine(0, 0);
}

void CameraShake::Update() {
  timeAtCurrentFrame = Time::realtimeSinceStartup;
  realFrameTime = static_cast<float>(timeAtCurrentFrame - timeAtLastFrame);
  timeAtLastFrame = timeAtCurrentFrame;
}

void CameraShake::Shake(float duration, float amount) {
  if (shakeRunning) {
    // Undo the running shake first, so a new one never drifts the camera.
    StopRoutine(shake);
    shakeRunning = false;
    GetTransform().localPosition = restPosition;
  }
  restPosition = GetTransform().localPosition;
  shake = StartRoutine(ShakeRoutine(duration, amount));
}

Routine CameraShake::ShakeRoutine(float duration, float amount) {
  shakeRunning = true;
  float remaining = duration;
  while (remaining > 0) {
    // Drawn with reduced motion too, so the setting never changes what the
    // random source gives the rest of the run (a replay plays the same either way).
    const glm::vec3 offset = Random::InsideUnitSphere() * amount;
    GetTransform().localPosition = MotionPreference::Reduced() ? restPosition : restPosition + offset;
    remaining -= realFrameTime;
    co_await NextFrame{};
  }
  GetTransform().localPosition = restPosition;
  shakeRunning = false;
}

void CameraShake::OnFXExplosion() { Shake(0.2f, 0.5f); }

void CameraShake::OnFXBlockFall() {
  // A falling block never cuts a running shake short, whereas the other two hooks replace it.
  if (!shakeRunning) Shake(0.1f, 0.2f);
}

void CameraShake::OnFXMatch() {
  const float duration = Random::Range(0.05f, 0.1f);
  const float amount = Random::Range(0.05f, 0.1f);
  Shake(duration, amount);
}

}  // namespace vel
