#include "art/models/CourierModels.h"

#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/DroneShape.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

constexpr float HIP_X = 0.12f;
constexpr float SHOULDER_X = 0.33f;

// Head, torso, cap and satchel. The face looks towards -z; the head is big and the
// brim short so the face still shows from the high street camera.
void BuildCourierBody(Mesh& mesh) {
  AppendFrustum(mesh, Place({0, COURIER_HIP_HEIGHT - 0.04f, 0}), {0.44f, 0.3f}, {0.52f, 0.32f}, 0.54f,
                mc::SHIRT);
  AppendBox(mesh, Place({0, COURIER_HIP_HEIGHT, 0}), {0.46f, 0.12f, 0.32f}, BoxColors::All(mc::TROUSERS));
  // Satchel on the right hip with its strap across the chest and back.
  AppendBox(mesh, Place({0.28f, 0.6f, 0.02f}), {0.12f, 0.26f, 0.32f}, BoxColors::All(mc::TRUCK_CAB));
  for (float z : {-0.165f, 0.165f}) {
    AppendBox(mesh, Place({0.0f, 0.8f, z}, {0, 0, -50}), {0.66f, 0.07f, 0.02f},
              BoxColors::All(mc::TRUCK_CAB));
  }
  AppendCylinder(mesh, Place({0, 1.0f, 0}), 0.09f, 0.06f, 6, mc::SKIN);
  // Head with hair at the back, eyes, rosy cheeks and a smile.
  const glm::vec3 head(0, 1.29f, 0);
  AppendSphere(mesh, Place(head, {}, {0.27f, 0.26f, 0.26f}), 1, mc::SKIN);
  AppendSphere(mesh, Place(head + glm::vec3(0, 0.04f, 0.06f), {}, {0.275f, 0.23f, 0.23f}), 1, mc::HAIR);
  for (float x : {-0.1f, 0.1f}) {
    AppendBox(mesh, Place(head + glm::vec3(x, -0.03f, -0.24f)), {0.07f, 0.1f, 0.04f},
              BoxColors::All(mc::EYE));
    AppendBox(mesh, Place(head + glm::vec3(x * 1.5f, -0.12f, -0.21f)), {0.07f, 0.04f, 0.04f},
              BoxColors::All(mc::FLOWER_PINK));
  }
  AppendBox(mesh, Place(head + glm::vec3(0, -0.15f, -0.225f)), {0.1f, 0.025f, 0.04f},
            BoxColors::All(mc::DOG_NOSE));
  // Cap: crown, a short brim over the eyes and the company's orange button.
  AppendFrustum(mesh, Place(head + glm::vec3(0, 0.13f, 0.02f)), {0.5f, 0.48f}, {0.38f, 0.36f}, 0.15f,
                mc::CAP);
  AppendBox(mesh, Place(head + glm::vec3(0, 0.16f, -0.27f), {18, 0, 0}), {0.4f, 0.035f, 0.12f},
            BoxColors::All(mc::CAP));
  AppendBox(mesh, Place(head + glm::vec3(0, 0.29f, 0.02f)), {0.08f, 0.03f, 0.08f}, BoxColors::All(mc::SHIRT));
}

// A leg hanging from its hip pivot: trouser, then a shoe reaching forwards.
void BuildCourierLeg(Mesh& mesh) {
  AppendBox(mesh, Place({0, -0.22f, 0}), {0.17f, 0.44f, 0.19f}, BoxColors::All(mc::TROUSERS));
  AppendBox(mesh, Place({0, -COURIER_HIP_HEIGHT + 0.05f, -0.04f}), {0.19f, 0.1f, 0.3f},
            BoxColors::TopAndSides(mc::SHOE, mc::SHOE * 0.9f));
}

// An arm hanging from its shoulder pivot: orange sleeve, bare forearm, hand.
void BuildCourierArm(Mesh& mesh) {
  AppendBox(mesh, Place({0, -0.11f, 0}), {0.14f, 0.24f, 0.15f}, BoxColors::All(mc::SHIRT));
  AppendBox(mesh, Place({0, -0.32f, 0}), {0.11f, 0.2f, 0.11f}, BoxColors::All(mc::SKIN));
  AppendSphere(mesh, Place({0, -0.44f, 0}, {}, glm::vec3(0.075f)), 0, mc::SKIN);
}

void BuildDroneBody(Mesh& mesh) {
  AppendDroneFrame(mesh, Place({0, DRONE_BODY_HEIGHT, 0}));
  // Two cables down to a grip bar at the pivot.
  for (float x : {-0.14f, 0.14f}) {
    AppendBox(mesh, Place({x, DRONE_BODY_HEIGHT * 0.5f - 0.05f, 0}),
              {0.025f, DRONE_BODY_HEIGHT - 0.1f, 0.025f}, BoxColors::All(mc::METAL));
  }
  AppendBox(mesh, Place({0, 0.0f, 0}), {0.4f, 0.06f, 0.06f}, BoxColors::All(mc::DRONE_ACCENT));
}

}  // namespace

CourierModel BuildCourier(Transform* parent) {
  CourierModel model;
  model.root = &AddMeshObject("Courier", parent, SharedMesh("courier_body", &BuildCourierBody));
  const auto leg = SharedMesh("courier_leg", &BuildCourierLeg);
  const auto arm = SharedMesh("courier_arm", &BuildCourierArm);
  Transform* root = &model.root->transform;
  model.leftLeg = &AddMeshObject("LeftLeg", root, leg, {-HIP_X, COURIER_HIP_HEIGHT, 0});
  model.rightLeg = &AddMeshObject("RightLeg", root, leg, {HIP_X, COURIER_HIP_HEIGHT, 0});
  model.leftArm = &AddMeshObject("LeftArm", root, arm, {-SHOULDER_X, COURIER_SHOULDER_HEIGHT, 0});
  model.rightArm = &AddMeshObject("RightArm", root, arm, {SHOULDER_X, COURIER_SHOULDER_HEIGHT, 0});
  return model;
}

DroneModel BuildDrone(Transform* parent) {
  DroneModel model;
  model.root = &AddMeshObject("Drone", parent, SharedMesh("drone_body", &BuildDroneBody));
  const auto propeller = SharedMesh("drone_propeller", [](Mesh& mesh) { AppendPropeller(mesh, Place({})); });
  const auto motors = DroneMotorPositions();
  for (std::size_t i = 0; i < motors.size(); ++i) {
    const glm::vec3 at = motors[i] + glm::vec3(0, DRONE_BODY_HEIGHT + DRONE_MOTOR_TOP, 0);
    model.propellers[i] =
        &AddMeshObject("Propeller" + std::to_string(i), &model.root->transform, propeller, at);
  }
  return model;
}

}  // namespace vel::models
