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

// Quadcopter: pivot at the bottom of its hanging grip, body DRONE_BODY_HEIGHT above it.
// Propellers are children spun about their local y; 0 and 3 sit on one diagonal.
struct DroneModel {
  SceneObject* root = nullptr;
  std::array<SceneObject*, DRONE_PROPELLER_COUNT> propellers{};
};
DroneModel BuildDrone(Transform* parent = nullptr);

}  // namespace vel::models
