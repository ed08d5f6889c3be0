#include "platform/sdl/gl/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace vel {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  // Each plane is the fourth row of the matrix plus or minus one of the others.
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool ViewFrustum::MayShow(const glm::mat4& model, glm::vec3 boxMin, glm::vec3 boxMax) const {
  const glm::vec3 centre = glm::vec3(model * glm::vec4((boxMin + boxMax) * 0.5f, 1.0f));
  const glm::vec3 half = (boxMax - boxMin) * 0.5f;
  // The world box around the placed box: each axis gathers every column's reach along it.
  const glm::mat3 linear(model);
  const glm::vec3 reach =
      glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
  for (const glm::vec4& plane : planes) {
    const glm::vec3 normal(plane);
    if (glm::dot(normal, centre) + plane.w < -glm::dot(glm::abs(normal), reach)) return false;
  }
  return true;
}

}  // namespace vel
