#pragma once
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace vel {

// The far edge of a lane's visible span, where its cars and pickups leave,
// seen from the lane's car group: every car and pickup of the lane is placed
// in the group's space and moves by the same step.
struct LaneEdge {
  glm::mat4 groupToWorld{1.0f};
  bool rightToLeft = false;

  // Whether a position of the group's space lies past the edge.
  bool Passed(const glm::vec3& local) const;
  // Whether a position of the group's space has yet to come to world x `x`.
  bool Before(const glm::vec3& local, float x) const;
  // How many more steps of `move` an object at `local` surely makes, rounding
  // and all, before it passes the edge; at most `most`.
  std::int64_t StepsSurelyShort(const glm::vec3& local, const glm::vec3& move, std::int64_t most) const;
};

}  // namespace vel
