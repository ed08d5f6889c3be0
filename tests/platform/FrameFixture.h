#pragma once
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/GameState.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel::test {

// Engine state is static; every test starts from and leaves behind an empty world.
inline void ResetEngineState() {
  World::Reset();
  Tweens::Reset();
  Physics::Reset();
  Layers::Reset();
  Input::Reset();
  Time::Reset();
  GameState::Reset();
  Application::quitRequested = false;
}

inline void ExpectVecNear(const glm::vec3& expected, const glm::vec3& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << "x of " << actual.x << ", " << actual.y << ", " << actual.z;
  EXPECT_NEAR(expected.y, actual.y, tolerance) << "y of " << actual.x << ", " << actual.y << ", " << actual.z;
  EXPECT_NEAR(expected.z, actual.z, tolerance) << "z of " << actual.x << ", " << actual.y << ", " << actual.z;
}

// Two quaternions that turn every vector the same way (q and -q included).
inline void ExpectSameRotation(const glm::quat& expected, const glm::quat& actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(1.0f, std::abs(glm::dot(glm::normalize(expected), glm::normalize(actual))), tolerance);
}

// Where the tests' own clocks start: a test reading whole seconds of the date
// must not see the machine's clock tick over in the middle.
inline constexpr double TEST_CLOCK_START = 1767225600;  // 2026-01-01 00:00 UTC

// A headless device that remembers what the engine last said of the screen.
class StillnessRecorder : public HeadlessDevice {
 public:
  StillnessRecorder() : HeadlessDevice(1.0 / 60.0, TEST_CLOCK_START) {}
  void SetScreenStill(bool value) override { still = value; }
  bool still = false;
};

// A headless engine stepped by hand, 1/60 s a frame unless the test says
// otherwise, on a clock of its own.
class FrameFixture : public ::testing::Test {
 protected:
  explicit FrameFixture(double stepSeconds = 1.0 / 60.0)
      : device(stepSeconds, TEST_CLOCK_START),
        engine(device),
        screenWidth(Screen::width),
        screenHeight(Screen::height) {}

  void SetUp() override { ResetEngineState(); }
  void TearDown() override {
    ResetEngineState();
    Screen::width = screenWidth;
    Screen::height = screenHeight;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame();
  }

  HeadlessDevice device;
  Engine engine;

 private:
  int screenWidth;
  int screenHeight;
};

}  // namespace vel::test
