/*
 * Checks that ViewFrustum skips boxes that lie wholly outside the camera's view and keeps those
 * that reach into it, even by a little. The frustum is made once from a view-projection matrix,
 * and each case then moves, turns or stretches the same box by its model matrix.
 */
#include "platform/sdl/gl/ViewFrustum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace vel {
namespace {

// A camera at the origin looking down -z, 60 degrees high, seeing from 1 to 100 units.
glm::mat4 ViewProjection() {
  return glm::perspective(glm::radians(60.0f), 1.0f, 1.0f, 100.0f) *
         glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
}

TEST(ViewFrustumTest, OnlyBoxesWhollyOutsideTheViewAreSkipped) {
  struct Case {
    std::string what;
    glm::mat4 model;
    bool shown;
  };
  const glm::mat4 one(1.0f);
  // At 10 units away the view reaches 10 * tan(30 degrees), about 5.77, to each side. The box is 2
  // wide, so at x 6.5 its edge at 5.5 is just inside. Stretched 60 times around x 30 it spans -30
  // to 90, and the long box turned upright at y 12 reaches down to -2. Testing the box's centre
  // alone would wrongly drop these three.
  const std::vector<Case> cases{
      {"straight ahead", glm::translate(one, {0, 0, -10}), true},
      {"behind the camera", glm::translate(one, {0, 0, 10}), false},
      {"past the far plane", glm::translate(one, {0, 0, -120}), false},
      {"across the far plane", glm::translate(one, {0, 0, -100.8f}), true},
      {"far to the right", glm::translate(one, {30, 0, -10}), false},
      {"its edge just inside the right side", glm::translate(one, {6.5f, 0, -10}), true},
      {"above the top", glm::translate(one, {0, 40, -10}), false},
      {"stretched until it reaches into view", glm::scale(glm::translate(one, {30, 0, -10}), {60, 1, 1}),
       true},
      {"turned so that its long side reaches into view",
       glm::rotate(glm::translate(one, {0, 12, -10}), glm::radians(90.0f), {0, 0, 1}) *
           glm::scale(one, {14, 1, 1}),
       true},
  };
  const ViewFrustum frustum(ViewProjection());
  for (const Case& c : cases)
    EXPECT_EQ(c.shown, frustum.MayShow(c.model, glm::vec3(-1.0f), glm::vec3(1.0f))) << c.what;
}

}  // namespace
}  // namespace vel
