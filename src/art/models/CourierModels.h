#pragma once
#include <array>

#include "art/models/ModelSizes.h"
#include "platform/SceneObject.h"

namespace vel::models {

// The courier: feet at y = 0, facing -z, COURIER_HEIGHT tall with its cap.
// root ("Courier") holds the head, torso and cap mesh; the limbs are children that
// hinge about x: legs at the hips, arms at the shoulders (a positive angle swings
// the limb forward, towards -z).
struct CourierModel {
  SceneObject* root = nullptr;
  SceneObject* leftLeg = nullptr;
  SceneObject* rightLeg = nullptr;
  SceneObject* leftArm = nullptr;
  SceneObject* rightArm = nullptr;
};
CourierModel BuildCourier(Transform* parent = nullptr);

// The ring on the ground around the courier's feet, pale inside and dark
// outside, so its place reads on every kind of row.
SceneObject& BuildCourierRing(Transform* parent);
// A dashed ring just outside the courier's own, shown steadily instead of
// blinking the power-up when motion is reduced: the power-up is running out.
SceneObject& BuildPowerupEndingRing(Transform* parent);

// Quadcopter: pivot at the bottom of its hanging grip, body DRONE_BODY_HEIGHT above it.
// Propellers are children spun about their local y; 0 and 3 sit on one diagonal.
struct DroneModel {
  SceneObject* root = nullptr;
  std::array<SceneObject*, DRONE_PROPELLER_COUNT> propellers{};
};
DroneModel BuildDrone(Transform* parent = nullptr);

}  // namespace vel::models
