#include "gameplay/player/PlayerCameraRig.h"

#include <gtest/gtest.h>

#include "../../platform/FrameFixture.h"
#include "gameplay/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace vel {
namespace {

// The rig glides on real time, so a pause can catch it under way: the window
// must keep drawing until it has come to rest.
TEST(PlayerCameraRigTest, AGlidingRigKeepsAPausedScreenMovingUntilItRests) {
  test::ResetEngineState();
  test::StillnessRecorder device;
  Engine engine(device);
  SceneObject& courier = SceneObject::Create("Courier");
  courier.transform.SetPosition({0, 0, GameManager::MOVEMENT_LIMIT_DOWN + 20.0f});
  PlayerCameraRig& rig = SceneObject::Create("Rig").AddComponent<PlayerCameraRig>();
  rig.target = &courier.transform;
  Time::timeScale = 0;
  int moving = 0;
  for (int i = 0; i < 2000 && !device.still; ++i, ++moving) engine.Frame();
  EXPECT_GT(moving, 60) << "a second of gliding at least";
  EXPECT_TRUE(device.still) << "it comes to rest";
  const float rested = rig.GetTransform().localPosition.z;
  engine.Frame();
  EXPECT_EQ(rested, rig.GetTransform().localPosition.z);
  EXPECT_TRUE(device.still);
  test::ResetEngineState();
}

}  // namespace
}  // namespace vel
