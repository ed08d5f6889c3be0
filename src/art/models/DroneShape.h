#pragma once
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace vel::models {

// The quadcopter's frame (body, arms, motors) centred on the placement's origin,
// with the motors' tops at y = DRONE_MOTOR_TOP; shared by the drone and its pickup.
inline constexpr float DRONE_ARM_REACH = 0.62f;  // motor centres at (±reach, ·, ±reach)
inline constexpr float DRONE_MOTOR_TOP = 0.16f;
void AppendDroneFrame(Mesh& mesh, const glm::mat4& place);
// A two-blade propeller around the placement's origin, spinning about y.
void AppendPropeller(Mesh& mesh, const glm::mat4& place);
// Motor centres in the frame, ordered so that 0 and 3 share a diagonal.
std::array<glm::vec3, 4> DroneMotorPositions();

}  // namespace vel::models
