#pragma once
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vel {

// The six planes of what a camera sees, taken from its view-projection
// matrix, for skipping objects that lie wholly outside.
class ViewFrustum {
 public:
  explicit ViewFrustum(const glm::mat4& viewProjection);
  // False only when the box (in model space, placed by model) is certainly out of view.
  bool MayShow(const glm::mat4& model, glm::vec3 boxMin, glm::vec3 boxMax) const;
  // The stretch of the box along its own x axis that may be in view, within
  // [boxMin.x, boxMax.x]; false when none of it can be.
  bool SpanAlongX(const glm::mat4& model, glm::vec3 boxMin, glm::vec3 boxMax, float& fromX, float& toX) const;

 private:
  std::array<glm::vec4, 6> planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace vel
