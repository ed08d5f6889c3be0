#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace vel {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  static Camera& MakeCamera(glm::vec3 position, glm::vec3 euler, float fieldOfView) {
    SceneObject& object = SceneObject::Create("Camera");
    object.transform.localPosition = position;
    object.transform.SetLocalEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
  }
};

// A camera at the origin looking along +z with a right angle of view: at a
// depth of 2 the square screen spans 4 units, the right edge at x = 2.
TEST_F(CameraTest, AScreenPixelAtADepthIsTheWorldPointSeenThere) {
  const Camera& camera = MakeCamera(glm::vec3(0.0f), glm::vec3(0.0f), 90.0f);
  struct Case {
    glm::vec3 screen;
    glm::vec3 world;
  };
  for (const Case& c : {Case{{50, 50, 2}, {0, 0, 2}}, Case{{100, 50, 2}, {2, 0, 2}},
                        Case{{50, 0, 2}, {0, -2, 2}}, Case{{75, 100, 4}, {2, 4, 4}}}) {
    const glm::vec3 world = camera.ScreenToWorldPoint(c.screen, 100, 100);
    EXPECT_NEAR(c.world.x, world.x, 1e-4f) << c.screen.x << ", " << c.screen.y;
    EXPECT_NEAR(c.world.y, world.y, 1e-4f) << c.screen.x << ", " << c.screen.y;
    EXPECT_NEAR(c.world.z, world.z, 1e-4f) << c.screen.x << ", " << c.screen.y;
  }
}

// However the camera stands and the screen is shaped, the way back lands on
// the pixel it came from at the depth it was asked for; far from the origin,
// as the camera over the canvas stands, to within a twentieth of a pixel.
TEST_F(CameraTest, ScreenToWorldAndBackLandsOnTheSamePixel) {
  const Camera& camera = MakeCamera({3, 1001.5f, -6.5f}, {12, -30, 5}, 40.0f);
  for (const glm::ivec2 size : {glm::ivec2(387, 688), glm::ivec2(405, 720), glm::ivec2(960, 540)}) {
    for (const glm::vec3 screen : {glm::vec3(0, 0, 6), glm::vec3(size.x * 0.5f, size.y * 0.7f, 6),
                                   glm::vec3(size.x, size.y * 0.2f, 2)}) {
      const glm::vec3 world = camera.ScreenToWorldPoint(screen, size.x, size.y);
      const glm::vec3 back = camera.WorldToScreenPoint(world, size.x, size.y);
      EXPECT_NEAR(screen.x, back.x, 0.05f) << size.x << "x" << size.y;
      EXPECT_NEAR(screen.y, back.y, 0.05f) << size.x << "x" << size.y;
      EXPECT_NEAR(screen.z, back.z, 1e-3f) << size.x << "x" << size.y;
    }
  }
}

TEST_F(CameraTest, AScreenWithNoPixelsGivesTheCamerasOwnPlace) {
  const Camera& camera = MakeCamera({1, 2, 3}, glm::vec3(0.0f), 60.0f);
  EXPECT_EQ(glm::vec3(1, 2, 3), camera.ScreenToWorldPoint({10, 10, 5}, 0, 0));
}

}  // namespace
}  // namespace vel
