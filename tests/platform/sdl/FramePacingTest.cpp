/*
 * Measures the engine's frame pacing against the real clock, and the device's habit of not
 * redrawing a still screen. The fixture opens an offscreen SDL window for each test; the first
 * test drives it through Engine::Frame and the second calls Render directly and counts the frames
 * shown. Both depend on real time, so a heavily loaded machine can upset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../FrameFixture.h"
#include "../TemporaryFolder.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/sdl/SdlDevice.h"

namespace vel {
namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy because nth_element reorders it. The list must not be empty; for an even count this
// gives the upper of the two middle values, such as the third smallest of four.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// A real-time offscreen window, whose driver shows frames as fast as they are
// drawn whatever the swap interval says.
class FramePacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the device is opened, since SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    test::ResetEngineState();
    Result<std::unique_ptr<SdlDevice>> opened = SdlDevice::Open({270, 480, false, "pacing test", 0.0, true});
    // After a skip the test body does not run but TearDown does, with device still null.
    if (!opened.Ok()) GTEST_SKIP() << "no offscreen window here: " << opened.Reason();
    device = std::move(opened).Value();
  }
  void TearDown() override {
    Application::targetFrameRate = -1;
    device.reset();
    test::ResetEngineState();
  }
  std::unique_ptr<SdlDevice> device;
};

TEST_F(FramePacingTest, FramesComeAtTheTargetRateAndTheGameSeesTheirRealTime) {
  for (const int rate : {60, 30}) {
    SCOPED_TRACE(std::to_string(rate) + " frames a second");
    Application::targetFrameRate = rate;
    Engine engine(*device);
    // Long enough for the pacer to find that the swap does not wait.
    for (int i = 0; i < 45; ++i) engine.Frame();
    std::vector<double> wall, seen;
    double seenTotal = 0;
    const auto start = Clock::now();
    auto last = start;
    // Two seconds' worth of frames: 120 at a rate of 60, and 60 at a rate of 30.
    for (int i = 0; i < rate * 2; ++i) {
      engine.Frame();
      const auto now = Clock::now();
      wall.push_back(std::chrono::duration<double>(now - last).count());
      seen.push_back(Time::unscaledDeltaTime);
      seenTotal += Time::unscaledDeltaTime;
      last = now;
    }
    const double elapsed = std::chrono::duration<double>(last - start).count();
    EXPECT_NEAR(static_cast<double>(rate), static_cast<double>(wall.size()) / elapsed, 3.0);
    // Medians keep one late frame from failing the test, while the total below catches time lost
    // or added bit by bit.
    EXPECT_NEAR(Median(wall), Median(seen), 0.001) << "the update sees the frame's real time";
    EXPECT_NEAR(elapsed, seenTotal, 0.05 * elapsed);
  }
}

TEST_F(FramePacingTest, AStillScreenIsDrawnOnlyNowAndThenOrWhenAskedFor) {
  device->Render();
  const long first = device->FramesShown();
  EXPECT_EQ(1, first);
  device->SetScreenStill(true);
  for (int i = 0; i < 20; ++i) device->Render();
  EXPECT_EQ(first, device->FramesShown()) << "an unchanged picture is kept";

  test::TemporaryFolder folder;
  device->CaptureNextFrame(folder.File("still.png"));
  device->Render();
  EXPECT_TRUE(device->LastCaptureSucceeded());
  EXPECT_EQ(first + 1, device->FramesShown()) << "a capture is always drawn";

  // Longer than the device lets a still picture stand, so the next Render draws although nothing
  // was said to change.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  device->Render();
  EXPECT_EQ(first + 2, device->FramesShown()) << "and now and then in case something changed unsaid";

  device->SetScreenStill(false);
  for (int i = 0; i < 3; ++i) device->Render();
  // The count runs 1, then 2 with the capture, 3 after the wait, and 6 after three ordinary
  // frames, which is first + 5.
  EXPECT_EQ(first + 5, device->FramesShown());
}

}  // namespace
}  // namespace vel
