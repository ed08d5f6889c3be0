/*
 * Appends the quadcopter's frame and its propellers to a mesh; arms and motors both take their
 * places from DroneMotorPositions, and a propeller placed at such a point raised to
 * DRONE_MOTOR_TOP sits on its motor.
 */
#include "art/models/DroneShape.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "art/ModelColors.h"
#include "art/Primitives.h"

namespace vel::models {

namespace mc = model_colors;

std::array<glm::vec3, 4> DroneMotorPositions() {
  const float r = DRONE_ARM_REACH;
  return {{{-r, 0, -r}, {r, 0, -r}, {-r, 0, r}, {r, 0, r}}};
}

void AppendDroneFrame(Mesh& mesh, const glm::mat4& place) {
  // Rounded-looking shell: a wide lower body, a smaller canopy, a camera bead in front.
  AppendFrustum(mesh, place * Place({0, -0.12f, 0}), {0.62f, 0.62f}, {0.5f, 0.5f}, 0.16f, mc::DRONE_BODY);
  AppendFrustum(mesh, place * Place({0, 0.04f, 0}), {0.5f, 0.5f}, {0.3f, 0.3f}, 0.1f, mc::DRONE_ACCENT);
  AppendSphere(mesh, place * Place({0, -0.1f, -0.31f}, {}, glm::vec3(0.08f)), 0, mc::PROPELLER);
  for (const glm::vec3& motor : DroneMotorPositions()) {
    // A positive turn about y swings +x towards -z, hence the negated z. Motor 0 at x = z = -0.62
    // gives atan2(0.62, -0.62), or 135 degrees.
    const float angle = glm::degrees(std::atan2(-motor.z, motor.x));
    const float length = glm::length(glm::vec2(motor.x, motor.z));
    AppendBox(mesh, place * Place(glm::vec3(motor.x, -0.02f, motor.z) * 0.5f, {0, angle, 0}),
              {length, 0.07f, 0.09f}, BoxColors::All(mc::DRONE_BODY));
    // Starts at -0.06 and is 0.22 tall, so it ends at DRONE_MOTOR_TOP.
    AppendCylinder(mesh, place * Place(motor + glm::vec3(0, -0.06f, 0)), 0.09f, DRONE_MOTOR_TOP + 0.06f, 8,
                   mc::PROPELLER, mc::DRONE_ACCENT);
  }
}

void AppendPropeller(Mesh& mesh, const glm::mat4& place) {
  // The blade reaches 0.36 from its hub and neighbouring motors are 1.24 apart, so blades cannot
  // meet.
  AppendBox(mesh, place * Place({0, 0.015f, 0}), {0.72f, 0.02f, 0.09f}, BoxColors::All(mc::PROPELLER));
  AppendCylinder(mesh, place, 0.04f, 0.05f, 6, mc::DRONE_ACCENT);
}

}  // namespace vel::models
