#include "art/models/CourierModels.h"

#include <functional>
#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/CourierMarks.h"
#include "art/models/DroneShape.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

// Where the limbs hang, as first drawn (before COURIER_SCALE); the arms keep
// close to the body so the scaled courier stays within its trigger's width.
constexpr float HIP_X = 0.12f;
constexpr float HIP_HEIGHT = COURIER_HIP_HEIGHT / COURIER_SCALE;
constexpr float SHOULDER_X = 0.3f;
// A dark rim just outside the silhouette, and a pale one outside that: one of
// the two stands off any ground the courier runs over.
constexpr float OUTLINE_DARK = 0.07f;
constexpr float OUTLINE_PALE = 0.13f;
constexpr float RING_INNER = 0.46f;
constexpr float RING_MIDDLE = 0.6f;
constexpr float RING_OUTER = 0.7f;
constexpr float RING_HEIGHT = 0.15f;
constexpr int RING_SEGMENTS = 24;
// Wider than the flame, which would hide a ring close to the feet.
constexpr float ENDING_RING_INNER = 0.95f;
constexpr float ENDING_RING_OUTER = 1.25f;

// Head, torso, cap and satchel. The face looks towards -z; the head is big and the
// brim short so the face still shows from the high street camera.
void BuildCourierBody(Mesh& mesh) {
  AppendFrustum(mesh, Place({0, HIP_HEIGHT - 0.04f, 0}), {0.44f, 0.3f}, {0.52f, 0.32f}, 0.54f, mc::SHIRT);
  AppendBox(mesh, Place({0, HIP_HEIGHT, 0}), {0.46f, 0.12f, 0.32f}, BoxColors::All(mc::TROUSERS));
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
  // The delivery box on the back, the courier's biggest patch of colour from above.
  AppendBox(mesh, Place({0, 0.98f, 0.3f}), {0.5f, 0.56f, 0.26f},
            BoxColors::TopAndSides(mc::COURIER_BOX_TOP, mc::COURIER_BOX));
}

// A leg hanging from its hip pivot: trouser, then a shoe reaching forwards.
void BuildCourierLeg(Mesh& mesh) {
  AppendBox(mesh, Place({0, -0.22f, 0}), {0.17f, 0.44f, 0.19f}, BoxColors::All(mc::TROUSERS));
  AppendBox(mesh, Place({0, -HIP_HEIGHT + 0.05f, -0.04f}), {0.19f, 0.1f, 0.3f},
            BoxColors::TopAndSides(mc::SHOE, mc::SHOE * 0.9f));
}

// An arm hanging from its shoulder pivot: orange sleeve, bare forearm, hand.
void BuildCourierArm(Mesh& mesh) {
  AppendBox(mesh, Place({0, -0.115f, 0}), {0.14f, 0.24f, 0.15f}, BoxColors::All(mc::SHIRT));
  AppendBox(mesh, Place({0, -0.32f, 0}), {0.11f, 0.2f, 0.11f}, BoxColors::All(mc::SKIN));
  AppendSphere(mesh, Place({0, -0.44f, 0}, {}, glm::vec3(0.075f)), 0, mc::SKIN);
}

// A courier part as first drawn, grown to the courier's size.
std::function<void(Mesh&)> Grown(void (*build)(Mesh&)) {
  return [build](Mesh& mesh) {
    build(mesh);
    for (Vertex& v : mesh.vertices) v.position *= COURIER_SCALE;
  };
}

// The part's mesh, with its two outline rims as children of their own (a rim
// is drawn inside out, so it cannot share the part's mesh).
SceneObject& AddOutlinedPart(const std::string& name, Transform* parent, const std::string& meshName,
                             void (*build)(Mesh&), glm::vec3 at) {
  const auto mesh = SharedMesh(meshName, Grown(build));
  SceneObject& part = AddMeshObject(name, parent, mesh, at);
  const auto rims = SharedMesh(meshName + "_outline", [mesh](Mesh& rim) {
    AppendOutlineShell(rim, *mesh, OUTLINE_DARK, mc::COURIER_OUTLINE);
    AppendOutlineShell(rim, *mesh, OUTLINE_PALE, mc::COURIER_HALO);
  });
  AddMeshObject(name + "Outline", &part.transform, rims);
  return part;
}

void BuildCourierRingMesh(Mesh& mesh) {
  AppendGroundRing(mesh, RING_INNER, RING_MIDDLE, RING_HEIGHT, RING_SEGMENTS, mc::COURIER_HALO);
  AppendGroundRing(mesh, RING_MIDDLE, RING_OUTER, RING_HEIGHT, RING_SEGMENTS, mc::COURIER_OUTLINE);
}

void BuildPowerupEndingRingMesh(Mesh& mesh) {
  AppendGroundRing(mesh, ENDING_RING_INNER, ENDING_RING_OUTER, RING_HEIGHT, RING_SEGMENTS, mc::POWER_YELLOW);
  // Every other segment red (four vertices each), so the cue is a pattern as well as a colour.
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    if ((v / 4) % 2 == 1) mesh.vertices[v].color = mc::POWER_RED;
  }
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
  model.root = &AddOutlinedPart("Courier", parent, "courier_body", &BuildCourierBody, glm::vec3(0.0f));
  Transform* root = &model.root->transform;
  const float hip = HIP_X * COURIER_SCALE, shoulder = SHOULDER_X * COURIER_SCALE;
  model.leftLeg =
      &AddOutlinedPart("LeftLeg", root, "courier_leg", &BuildCourierLeg, {-hip, COURIER_HIP_HEIGHT, 0});
  model.rightLeg =
      &AddOutlinedPart("RightLeg", root, "courier_leg", &BuildCourierLeg, {hip, COURIER_HIP_HEIGHT, 0});
  model.leftArm = &AddOutlinedPart("LeftArm", root, "courier_arm", &BuildCourierArm,
                                   {-shoulder, COURIER_SHOULDER_HEIGHT, 0});
  model.rightArm = &AddOutlinedPart("RightArm", root, "courier_arm", &BuildCourierArm,
                                    {shoulder, COURIER_SHOULDER_HEIGHT, 0});
  return model;
}

SceneObject& BuildCourierRing(Transform* parent) {
  return AddMeshObject("CourierRing", parent, SharedMesh("courier_ring", &BuildCourierRingMesh));
}

SceneObject& BuildPowerupEndingRing(Transform* parent) {
  return AddMeshObject("PowerupEndingRing", parent,
                       SharedMesh("powerup_ending_ring", &BuildPowerupEndingRingMesh));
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
