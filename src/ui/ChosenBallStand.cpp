/*
 * Hangs a 3D ball in the world so that, seen through the camera, it lines up with a canvas
 * rectangle. Every late update picks the model, finds the street point behind the rectangle's
 * centre, then sets position, spin and scale afresh from the clock, so no state carries between
 * frames.
 */
#include "ui/ChosenBallStand.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

namespace {

constexpr float NEAR_DEPTH = 1.0f;
constexpr float FAR_DEPTH = 40.0f;
constexpr float SPIN_DEGREES_PER_SECOND = 90.0f;

}  // namespace

// A null chosenBall, or an id with no model, hides them all.
void ChosenBallStand::ShowChosen() const {
  for (const auto& [id, model] : models) model->SetActive(chosenBall && id == *chosenBall);
}

void ChosenBallStand::LateUpdate() {
  ShowChosen();
  const Camera* eye = camera ? camera : Camera::Main();
  if (!eye || !spot) return;
  // Where the line of sight through the spot's middle meets the street.
  const glm::vec2 centre = CanvasPointer::ScreenCentreOf(*spot);
  const glm::vec3 near = eye->ScreenToWorldPoint({centre, NEAR_DEPTH}, Screen::width, Screen::height);
  const glm::vec3 far = eye->ScreenToWorldPoint({centre, FAR_DEPTH}, Screen::width, Screen::height);
  // A sight line almost level with the street would make the division below blow up, so the ball
  // keeps its last place.
  if (std::abs(far.y - near.y) < 1e-4f) return;
  // The centre rests one radius above the street. With near.y 10, far.y -10 and restY 0.7, the
  // factor is 0.465 of the way from near to far.
  const float restY = groundHeight + radius;
  const glm::vec3 ground = near + (far - near) * ((restY - near.y) / (far.y - near.y));
  // Half a sine wave per bounce: at 0.45 s of 0.9 the phase is 0.5 and the lift is the full
  // bounceHeight.
  const double phase = std::fmod(Time::time / bounceTime, 1.0);
  const float lift = bounceHeight * static_cast<float>(std::sin(phase * std::numbers::pi));
  Transform& transform = GetTransform();
  transform.SetPosition(ground + glm::vec3(0, lift, 0));
  const float spin = static_cast<float>(std::fmod(Time::time * SPIN_DEGREES_PER_SECOND, 360.0));
  transform.SetRotation(glm::quat(glm::radians(glm::vec3(-20.0f, spin, 0.0f))));
  // Dividing by the parent's scale cancels the canvas scaling, so the ball keeps its radius in
  // world units; a zero component leaves the old scale.
  const glm::vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : glm::vec3(1.0f);
  if (parentScale.x != 0.0f && parentScale.y != 0.0f && parentScale.z != 0.0f)
    transform.localScale = glm::vec3(radius) / parentScale;
}

}  // namespace vel
