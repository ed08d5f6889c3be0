#include "gameplay/street/LaneEdge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"

namespace vel {
namespace {

constexpr std::int64_t MOST = 600;
// Steps after which a car that has not passed the edge is taken to stand still.
constexpr std::int64_t NEVER = 60000;

struct Case {
  const char* name;
  float startX;  // in the car group's space
  float stride;  // the step's length in that space
  bool rightToLeft;
  glm::vec3 groupPosition, groupScale;
  float groupTurn;  // degrees about the vertical
  // Looks beyond one per MOST steps: the last few steps are looked at one by one.
  std::int64_t tailLooks = 4;
};

// The step a lane's cars and pickups make, turned to face the lane's travel as theirs are.
glm::vec3 MoveOf(const Case& c) {
  const glm::quat facing = c.rightToLeft ? Transform::EulerToQuat({0, 180, 0}) : glm::quat(1, 0, 0, 0);
  return facing * glm::vec3(c.stride, 0, 0);
}

LaneEdge EdgeOf(const Case& c) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), c.groupPosition);
  m = glm::rotate(m, glm::radians(c.groupTurn), glm::vec3(0, 1, 0));
  return {glm::scale(m, c.groupScale), c.rightToLeft};
}

// Steps a car one step at a time from its start until it passes the far edge,
// looking at it only when the reckoning says it may have: it must never pass
// the edge on a step that was not looked at, and it is looked at seldom.
TEST(LaneEdgeTest, ACarIsLookedAtOnTheStepItPassesTheEdgeAndSeldomBefore) {
  const Case cases[] = {
      {"slow lane, left to right", -20.0f, 4.0f / 60, false, {0, 0, -3.75f}, {1, 1, 1}, 0},
      {"fast lane, right to left", 20.0f, 7.0f / 60, true, {0, 0, -3.75f}, {1, 1, 1}, 0},
      {"fast lane in a slow frame", -20.0f, 7.0f * 0.1f, false, {0, 0, -3.75f}, {1, 1, 1}, 0},
      {"far back in a long queue", -3000.0f, 5.3f / 60, false, {0, 0, -480.0f}, {1, 1, 1}, 0},
      {"far back, right to left", 3000.0f, 6.1f / 60, true, {0, 0, -480.0f}, {1, 1, 1}, 0},
      {"row stretched along the street", -20.0f, 4.0f / 60, false, {0, 0, -3.75f}, {2.5f, 1, 1}, 0},
      {"row squeezed and moved aside", -60.0f, 7.0f / 60, false, {7.3f, 0, -3.75f}, {0.3f, 1, 1}, 0},
      {"slightly turned row", 20.0f, 5.0f / 60, true, {0, 0, -3.75f}, {1, 1, 1}, 0.3f},
      // Just over half an ulp of a position near the edge: every step rounds
      // up to a whole ulp, nearly twice the step asked for; just under, none moves.
      {"a step the rounding doubles", 19.99f, 0.51f * 0x1p-19f, false, {0, 0, 0}, {1, 1, 1}, 0, 12},
      {"a step the rounding swallows", 19.99f, 0.49f * 0x1p-19f, false, {0, 0, 0}, {1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LaneEdge edge = EdgeOf(c);
    const glm::vec3 move = MoveOf(c);
    glm::vec3 at(c.startX, 0, -1.25f);
    ASSERT_FALSE(edge.Passed(at));
    std::int64_t step = 0, looks = 0, journey = 0;
    std::int64_t nextLook = 0;
    // The whole way in steps, to know how seldom the looks came.
    for (glm::vec3 p = at; !edge.Passed(p) && journey < NEVER; p += move) ++journey;
    while (step < journey + 2 * MOST) {
      if (step >= nextLook) {
        ++looks;
        if (edge.Passed(at)) break;
        nextLook = step + 1 + edge.StepsSurelyShort(at, move, MOST);
      } else {
        ASSERT_FALSE(edge.Passed(at)) << "passed unseen at step " << step;
      }
      at += move;
      ++step;
    }
    if (journey < NEVER) {
      EXPECT_EQ(journey, step) << "looked at on the step it passed";
      EXPECT_LE(looks, journey / MOST + c.tailLooks) << journey << " steps";
    } else {
      EXPECT_FALSE(edge.Passed(at));
    }
  }
}

// A lane standing still never reaches the edge; one whose front is within a
// rounding of the edge is looked at on its next step.
TEST(LaneEdgeTest, AStandingLaneWaitsLongestAndOneAtTheEdgeNotAtAll) {
  const LaneEdge leftToRight{glm::mat4(1.0f), false};
  EXPECT_EQ(MOST, leftToRight.StepsSurelyShort({19.9f, 0, -1.25f}, glm::vec3(0.0f), MOST));
  EXPECT_EQ(0, leftToRight.StepsSurelyShort({std::nextafter(20.0f, 0.0f), 0, -1.25f}, {1e-3f, 0, 0}, MOST));
  const LaneEdge rightToLeft{glm::mat4(1.0f), true};
  EXPECT_EQ(0, rightToLeft.StepsSurelyShort({std::nextafter(-20.0f, 0.0f), 0, -1.25f}, {-1e-3f, 0, 0}, MOST));
}

}  // namespace
}  // namespace vel
