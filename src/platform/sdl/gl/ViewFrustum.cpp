#include "platform/sdl/gl/ViewFrustum.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace vel {

namespace {
constexpr double SPAN_ROOM = 1e-4;
}  // namespace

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

// Each plane, taken into the box's space, bounds x from one side: a point
// of the box at x may be inside only if some corner of its slice at x is.
bool ViewFrustum::SpanAlongX(const glm::mat4& model, glm::vec3 boxMin, glm::vec3 boxMax, float& fromX,
                             float& toX) const {
  const glm::mat4 toModel = glm::transpose(model);
  double low = boxMin.x, high = boxMax.x;
  for (const glm::vec4& worldPlane : planes) {
    const glm::vec4 plane = toModel * worldPlane;
    const double rest = static_cast<double>(plane.y) * (plane.y > 0 ? boxMax.y : boxMin.y) +
                        static_cast<double>(plane.z) * (plane.z > 0 ? boxMax.z : boxMin.z) + plane.w;
    if (plane.x > 0) {
      low = std::max(low, -rest / plane.x);
    } else if (plane.x < 0) {
      high = std::min(high, -rest / plane.x);
    } else if (rest < 0) {
      return false;
    }
  }
  // Float planes round: a little room either side keeps the answer on the safe side.
  const double room = SPAN_ROOM * (1.0 + std::max(std::fabs(low), std::fabs(high)));
  low -= room;
  high += room;
  if (low > high) return false;
  fromX = static_cast<float>(std::max(low, static_cast<double>(boxMin.x)));
  toX = static_cast<float>(std::min(high, static_cast<double>(boxMax.x)));
  return true;
}

}  // namespace vel
