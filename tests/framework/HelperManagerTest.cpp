/*
 * Checks three static helpers: Unix time, the packing of a colour into an integer, and the
 * projection of a world point onto the canvas. The first two run from tables of inputs or a
 * hand-built engine, the last against a real camera. The clock source, the engine state and the
 * screen size are shared by the whole process, so each test that changes one puts it back.
 */
#include "framework/HelperManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../platform/FrameFixture.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"

namespace vel {
namespace {

TEST(HelperManagerTest, UnixTimeNowIsTheClockTruncatedTowardsZero) {
  struct Case {
    double clock;
    std::int64_t expected;
  };
  // The entry -1.5 tells truncation from flooring: it must give -1, where flooring would give -2.
  const Case cases[] = {
      {1767225600.0, 1767225600},  {1767225600.999, 1767225600}, {0.5, 0}, {-1.5, -1},
      {4102444800.25, 4102444800},  // past 2038: 64 bits
  };
  for (const Case& c : cases) {
    // The source refers to an entry of the local table, so it must not outlive this test;
    // UseSystemClock after the loop replaces it.
    UtcClock::SetSource([&] { return c.clock; });
    EXPECT_EQ(c.expected, HelperManager::UnixTimeNow()) << "clock at " << c.clock;
  }
  UtcClock::UseSystemClock();
}

TEST(HelperManagerTest, UnixTimeNowFollowsTheHeadlessClock) {
  test::ResetEngineState();
  HeadlessDevice device(1.0 / 60.0, 1767225600.0);
  Engine engine(device);
  EXPECT_EQ(1767225600, HelperManager::UnixTimeNow());
  // 90 frames of 1/60 s add 1.5 s, so the clock stands at 1767225601.5 and is cut to 1767225601.
  // The 3600 s added below keep that half second, which is cut again.
  for (int i = 0; i < 90; ++i) engine.Frame();
  EXPECT_EQ(1767225601, HelperManager::UnixTimeNow());
  device.AdvanceClock(3600);
  EXPECT_EQ(1767229201, HelperManager::UnixTimeNow());
  test::ResetEngineState();
}

TEST(HelperManagerTest, Color32ToARGBPacksAlphaRedGreenBlue) {
  struct Case {
    Color32 color;
    std::int32_t expected;
  };
  // Alpha takes the top byte, so a colour with alpha of 128 or more comes out negative: opaque red
  // is 0xFFFF0000, which is -65536 as a signed 32-bit number.
  const Case cases[] = {
      {{255, 0, 0, 255}, -65536},
      {{0, 0, 0, 0}, 0},
      {{255, 255, 255, 255}, -1},
      {{1, 2, 3, 0x7F}, 0x7F010203},
      {{0, 0, 255, 128}, static_cast<std::int32_t>(0x800000FFu)},
      {{42, 160, 191, 255}, static_cast<std::int32_t>(0xFF2AA0BFu)},
      {{0, 255, 0, 0}, 0x0000FF00},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, HelperManager::Color32ToARGB(c.color))
        << int(c.color.r) << ", " << int(c.color.g) << ", " << int(c.color.b) << ", " << int(c.color.a);
  }
}

class CanvasPositionTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    Screen::width = 1080;
    Screen::height = 1920;
    camera = &SceneObject::Create("Camera").AddComponent<Camera>();
    // The camera stands away from the origin so that a projection that ignored its position would
    // fail.
    camera->GetTransform().localPosition = {2, 3, -4};
  }
  // The screen size is static and would otherwise reach the tests that run next.
  void TearDown() override {
    Screen::width = 540;
    Screen::height = 960;
    FrameFixture::TearDown();
  }
  // A point at depth z in front of the camera that lands on the screen at (u, v) of its size.
  glm::vec3 Ahead(float u, float v, float z) const {
    // Half the view's height at depth z follows from the vertical field of view, and half its
    // width from the 1080 by 1920 shape. Then u and v are mapped from 0..1 to -1..1: u = 0.75
    // gives 0.5 of the half width, which is 270 of 540 pixels. The camera is not rotated, so the
    // depth is simply added to z.
    const float halfHeight = z * std::tan(glm::radians(camera->fieldOfView) / 2);
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    return glm::vec3(2, 3, -4) + glm::vec3((2 * u - 1) * halfWidth, (2 * v - 1) * halfHeight, z);
  }
  Camera* camera = nullptr;
};

TEST_F(CanvasPositionTest, PointsAreMeasuredFromTheScreenCentreInCanvasUnits) {
  struct Case {
    const char* name;
    float u, v;
    glm::vec2 pixelsFromCentre;
  };
  const Case cases[] = {
      {"centre", 0.5f, 0.5f, {0, 0}},
      {"bottom-left corner", 0.0f, 0.0f, {-540, -960}},
      {"top-right corner", 1.0f, 1.0f, {540, 960}},
      {"top-left corner", 0.0f, 1.0f, {-540, 960}},
      {"a quarter in from the right", 0.75f, 0.5f, {270, 0}},
  };
  for (const Case& c : cases) {
    for (float scale : {0.5f, 1.0f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << c.name << " at scale " << scale);
      // Both depths lie on the same line of sight, so the canvas position must not change between
      // them.
      for (float depth : {5.0f, 40.0f}) {
        const glm::vec2 p = HelperManager::WorldToAnchoredCanvasPosition(Ahead(c.u, c.v, depth),
                                                                         DIRECTION::CENTER, *camera, scale);
        EXPECT_NEAR(c.pixelsFromCentre.x * scale, p.x, 0.05f);
        EXPECT_NEAR(c.pixelsFromCentre.y * scale, p.y, 0.05f);
      }
    }
  }
}

}  // namespace
}  // namespace vel
