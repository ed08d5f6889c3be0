#include "gameplay/street/LaneEdge.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameManager.h"

namespace vel {

namespace {

// A float sum rounds by at most this share of its size...
constexpr double HALF_ULP = 0x1p-24;
// ...and by at most this much below the smallest normal float.
constexpr double TINIEST = 0x1p-149;
// The world x is summed as (m00 x + m10 y) + (m20 z + m30): each term goes
// through at most three roundings.
constexpr double SUM_ROUNDINGS = 4.0;
// What the double arithmetic below may round by, taken off the answer.
constexpr double DOUBLE_SLACK = 0x1p-30;

float WorldX(const glm::mat4& m, const glm::vec3& local) { return (m * glm::vec4(local, 1.0f)).x; }

}  // namespace

bool LaneEdge::Passed(const glm::vec3& local) const {
  const float x = WorldX(groupToWorld, local);
  return rightToLeft ? x <= -GameManager::CAR_SPAWN_POSITION : x >= GameManager::CAR_SPAWN_POSITION;
}

bool LaneEdge::Before(const glm::vec3& local, float x) const {
  const float at = WorldX(groupToWorld, local);
  return rightToLeft ? at > x : at < x;
}

// Each step adds the move to every coordinate and rounds the sum by at most
// HALF_ULP of it, so over `most` + 1 steps no coordinate grows beyond `far`
// and the exact world x moves by at most `stride` a step. The world x as
// computed lies within `error` of the exact one on the whole way. The object
// passes the edge only once the exact x has come within 2 * error of it: the
// answer is the most whole strides that fit short of that.
std::int64_t LaneEdge::StepsSurelyShort(const glm::vec3& local, const glm::vec3& move,
                                        std::int64_t most) const {
  if (move == glm::vec3(0.0f)) return most;  // adding zero changes no coordinate
  const double x = WorldX(groupToWorld, local);
  const double edge = GameManager::CAR_SPAWN_POSITION;
  const double distance = rightToLeft ? x + edge : edge - x;
  const double steps = static_cast<double>(most) + 1.0;
  if (steps * HALF_ULP >= 0.5) return 0;
  const double growth = 1.0 / (1.0 - steps * HALF_ULP);
  double stride = 0, error = std::fabs(groupToWorld[3][0]);
  for (int axis = 0; axis < 3; ++axis) {
    const double step = std::fabs(static_cast<double>(move[axis]));
    const double far = (std::fabs(static_cast<double>(local[axis])) + steps * (step + TINIEST)) * growth;
    const double weight = std::fabs(static_cast<double>(groupToWorld[axis][0]));
    stride += weight * (step + HALF_ULP * far + TINIEST);
    error += weight * far;
  }
  error = SUM_ROUNDINGS * (HALF_ULP * error + TINIEST);
  const double room = distance - 2.0 * error;
  if (!(room > 0.0)) return 0;
  if (!(stride > 0.0)) return most;
  // The most whole steps k with k * stride < room.
  const double fit = std::ceil(room / stride * (1.0 - DOUBLE_SLACK)) - 1.0;
  return static_cast<std::int64_t>(std::clamp(fit, 0.0, static_cast<double>(most)));
}

}  // namespace vel
