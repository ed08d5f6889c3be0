#include <gtest/gtest.h>

#include "../session/RunFixture.h"
#include "data/DataManager.h"
#include "gameplay/effects/CameraShake.h"

namespace vel {
namespace {

using test::RunFixture;

// A run ends by a car: the death animation, then the camera's shake. With the
// player's "Reduce motion" on, the camera never leaves its place on the rig;
// with it off, the same crash shakes it.
TEST_F(RunFixture, ACrashWithReducedMotionMovesTheCameraByNothing) {
  struct Case {
    const char* name;
    bool reduce;
    bool moves;
  };
  for (const Case& c : {Case{"reduced", true, false}, Case{"full", false, true}}) {
    SCOPED_TRACE(c.name);
    DataManager::Instance().SetSettingsReduceMotion(c.reduce);
    StartRun();
    const Transform& camera = Session().playerCameraShake->GetTransform();
    const glm::vec3 rest = camera.localPosition;
    Session().PlayerHitDanger(AnyCar()->Object());
    bool moved = false;
    for (int frame = 0; frame < 180; ++frame) {
      game->Frame();
      moved = moved || camera.localPosition != rest;
    }
    EXPECT_EQ(c.moves, moved);
    EXPECT_EQ(rest, camera.localPosition);
    // No coins for a continue in a new save: the game-end menu, then home for the next case.
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 5));
    UIManager::Instance().GameEndMenuHomeClicked();
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::MAIN_MENU; }, 10));
  }
}

}  // namespace
}  // namespace vel
