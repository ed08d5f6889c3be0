#include "gameplay/effects/CameraShake.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../../platform/FrameFixture.h"
#include "app/AllocationCounter.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "services/MotionPreference.h"

namespace vel {
namespace {

constexpr glm::vec3 REST{0, 14, -12};

class CameraShakeTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    camera = &SceneObject::Create("Camera");
    camera->transform.localPosition = REST;
    shake = &camera->AddComponent<CameraShake>();
    Step();
  }
  glm::vec3 Position() const { return camera->transform.localPosition; }

  SceneObject* camera = nullptr;
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, JigglesWithinTheAmountAndComesBackToRest) {
  shake->Shake(0.5f, 0.5f);
  EXPECT_TRUE(shake->shakeRunning);
  bool moved = false;
  // A shake of 0.5 s takes 30 frames. The loop stays just inside that, and the two steps after it
  // go past the end.
  for (int frame = 0; frame < 29; ++frame) {
    EXPECT_LE(glm::distance(REST, Position()), 0.5f + 1e-5f);
    moved = moved || Position() != REST;
    Step();
  }
  EXPECT_TRUE(moved);
  Step(2);
  EXPECT_FALSE(shake->shakeRunning);
  EXPECT_EQ(REST, Position());
}

TEST_F(CameraShakeTest, RunsOnRealTimeWhileTheGameIsStopped) {
  Time::timeScale = 0;
  shake->Shake(0.25f, 0.5f);
  // 0.25 s is 15 frames; two more leave room for the end to be noticed.
  Step(17);
  EXPECT_FALSE(shake->shakeRunning) << "0.25 s of real time have passed";
  EXPECT_EQ(REST, Position());
}

TEST_F(CameraShakeTest, ANewShakeRestartsFromTheTrueRestPosition) {
  shake->Shake(1.0f, 2.0f);
  Step(5);
  // The second shake must start while the camera is displaced, or a wrongly taken rest place would
  // go unseen.
  ASSERT_NE(REST, Position());
  shake->Shake(0.1f, 0.2f);
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_LE(glm::distance(REST, Position()), 0.2f + 1e-5f) << "the second shake centres on the rest place";
    Step();
  }
  Step(3);
  EXPECT_FALSE(shake->shakeRunning);
  EXPECT_EQ(REST, Position());
}

TEST_F(CameraShakeTest, AShakeOfNoDurationEndsOnItsFirstStep) {
  shake->Shake(0.0f, 1.0f);
  // No frame is stepped before this check, so the first step of a shake must run inside the call
  // to Shake.
  EXPECT_FALSE(shake->shakeRunning);
  EXPECT_EQ(REST, Position());
}

TEST_F(CameraShakeTest, ThePresetsShakeAndTheBlockFallWaitsForQuiet) {
  shake->OnFXExplosion();
  EXPECT_TRUE(shake->shakeRunning);
  Step(6);
  shake->OnFXBlockFall();  // ignored: the explosion is still shaking
  // 6 + 7 = 13 frames, or about 0.217 s, since the explosion began.
  Step(7);
  EXPECT_FALSE(shake->shakeRunning) << "0.2 s after the explosion, not restarted by the block fall";
  shake->OnFXBlockFall();
  EXPECT_TRUE(shake->shakeRunning);
  Step(8);
  EXPECT_FALSE(shake->shakeRunning);
  shake->OnFXMatch();
  Step(8);
  EXPECT_FALSE(shake->shakeRunning) << "at most 0.1 s";
  EXPECT_EQ(REST, Position());
}

// With reduced motion the camera never leaves its rest place, yet the shake
// runs its course and takes the same random numbers, so the rest of a run
// (and its replay) does not depend on the setting.
TEST_F(CameraShakeTest, ReducedMotionKeepsTheCameraAtRestAndTheRandomSourceInStep) {
  auto shakeAndDrawNext = [this](bool reduced) {
    MotionPreference::reducedForThisRun = reduced;
    Random::Seed(7);
    shake->Shake(0.3f, 0.5f);
    bool moved = false;
    while (shake->shakeRunning) {
      moved = moved || Position() != REST;
      Step();
    }
    MotionPreference::reducedForThisRun = false;
    return std::pair{moved, Random::Value()};
  };
  const auto [movedReduced, nextReduced] = shakeAndDrawNext(true);
  const auto [movedFull, nextFull] = shakeAndDrawNext(false);
  EXPECT_FALSE(movedReduced);
  EXPECT_TRUE(movedFull);
  EXPECT_EQ(nextFull, nextReduced);
  EXPECT_EQ(REST, Position());
}

// A knock shakes the camera in the middle of play, the first of a run too,
// over and over, often while the last shake still runs: once a level is
// built, none of that may touch the heap. (Each test runs in a process of its
// own under ctest, so this shake is the first of its kind there.)
TEST_F(CameraShakeTest, KnocksInPlayAllocateNothing) {
  Routines::KeepSpare();  // as building a level does
  const std::uint64_t before = AllocationCount();
  for (int knock = 0; knock < 50; ++knock) {
    shake->Shake(0.2f, 0.5f);
    Step(knock % 3 == 0 ? 20 : 2);
  }
  EXPECT_EQ(0u, AllocationCount() - before);
  Step(20);
  EXPECT_FALSE(shake->shakeRunning);
  EXPECT_EQ(REST, Position());
}

}  // namespace
}  // namespace vel
