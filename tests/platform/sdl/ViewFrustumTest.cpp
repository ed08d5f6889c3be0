#include "platform/sdl/gl/ViewFrustum.h"

#include <gtest/gtest.h>

#include <cmath>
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

// A long box across the view, like a lane: the stretch of it in sight, on the
// safe side, and nothing when it lies outside.
TEST(ViewFrustumTest, ALongBoxAcrossTheViewIsSeenOnlyWhereItCrossesIt) {
  const ViewFrustum frustum(ViewProjection());
  const glm::mat4 one(1.0f);
  const glm::vec3 low(-1000, -1, -1), high(1000, 1, 1);
  // At depth 10 the view is 10 tan 30 = 5.77 wide either side; the box's near face is 1 closer.
  const float halfWidthAtFarFace = 11.0f * std::tan(glm::radians(30.0f));
  float from = 0, to = 0;
  ASSERT_TRUE(frustum.SpanAlongX(glm::translate(one, {0, 0, -10}), low, high, from, to));
  EXPECT_LE(from, -halfWidthAtFarFace);
  EXPECT_GE(to, halfWidthAtFarFace);
  EXPECT_GT(from, -halfWidthAtFarFace - 0.01f);
  EXPECT_LT(to, halfWidthAtFarFace + 0.01f);

  // Moved along its own axis, the answer moves the other way in its own space.
  ASSERT_TRUE(frustum.SpanAlongX(glm::translate(one, {100, 0, -10}), low, high, from, to));
  EXPECT_LE(from, -100.0f - halfWidthAtFarFace);
  EXPECT_GE(to, -100.0f + halfWidthAtFarFace);
  EXPECT_NEAR(-100.0f - halfWidthAtFarFace, from, 0.02f);
  EXPECT_NEAR(-100.0f + halfWidthAtFarFace, to, 0.02f);

  // Turned half round, its own x runs the other way: the same stretch.
  const glm::mat4 turned = glm::rotate(glm::translate(one, {100, 0, -10}), glm::radians(180.0f), {0, 1, 0});
  ASSERT_TRUE(frustum.SpanAlongX(turned, low, high, from, to));
  EXPECT_LE(from, 100.0f - halfWidthAtFarFace);
  EXPECT_GE(to, 100.0f + halfWidthAtFarFace);
  EXPECT_NEAR(100.0f - halfWidthAtFarFace, from, 0.02f);
  EXPECT_NEAR(100.0f + halfWidthAtFarFace, to, 0.02f);

  // Cut off by the box's own ends.
  ASSERT_TRUE(frustum.SpanAlongX(glm::translate(one, {0, 0, -10}), glm::vec3(2, -1, -1), high, from, to));
  EXPECT_EQ(2.0f, from);
  EXPECT_FALSE(frustum.SpanAlongX(glm::translate(one, {0, 0, -10}), glm::vec3(20, -1, -1), high, from, to));
  EXPECT_FALSE(frustum.SpanAlongX(glm::translate(one, {0, 40, -10}), low, high, from, to)) << "above the top";
  EXPECT_FALSE(frustum.SpanAlongX(glm::translate(one, {0, 0, 10}), low, high, from, to)) << "behind";
}

}  // namespace
}  // namespace vel
