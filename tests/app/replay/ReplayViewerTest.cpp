/*
 * Plays one recorded run through the replay driver with a viewer attached, and measures what the
 * player's input does to its pace. WatchingDevice wraps the headless device, slips in the chosen
 * input and counts waits and draws, while the driver steps through the replay. Each case gives its
 * input after 60 frames, then either the replay ends at once or its waits and draws must match the
 * speed asked for. Engine state is shared by the whole process, so it is reset before and after
 * each case.
 */
#include "app/replay/ReplayViewer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../platform/FrameFixture.h"
#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "BuildSettings.h"
#include "app/replay/ReplayDriver.h"
#include "app/replay/ReplayFile.h"
#include "gameplay/GameManager.h"
#include "platform/DeviceWrapper.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// The viewer's player: hands the events it is given to the next frame, and
// counts the frames the device is asked to wait for and to draw.
class WatchingDevice : public DeviceWrapper {
 public:
  using DeviceWrapper::DeviceWrapper;
  // Delivered once: PollEvents appends these after the wrapped device's own events and then
  // empties the list.
  std::vector<InputEvent> next;
  long waited = 0, drawn = 0;

  void WaitForNextFrame() override {
    ++waited;
    device.WaitForNextFrame();
  }
  void PollEvents(std::vector<InputEvent>& events) override {
    device.PollEvents(events);
    events.insert(events.end(), next.begin(), next.end());
    next.clear();
  }
  void Render() override {
    ++drawn;
    device.Render();
  }
};

struct Watched {
  long waited = 0, drawn = 0;  // from the replay's first frame on
  std::uint64_t framesPlayed = 0;
  bool skipped = false;
};

// What the player does a second into the replay.
struct ViewerCase {
  const char* name;
  std::vector<InputEvent> (*input)();
  // Waits and draws per frame of the replay once the input is in: 1 at normal speed, 0.5 when
  // doubled. It isn't read for the cases that skip.
  double wallFramesPerReplayFrame;
  bool skips;
};

InputEvent RightArrow() {
  InputEvent step{InputEvent::Kind::NEXT};
  step.sideways = true;
  return step;
}

// The 2× button stands in the top right corner, 30 × 170 canvas units in, 150 × 100 large, on a canvas 750
// wide.
InputEvent TapOnTheSpeedButton() {
  // Pixels per canvas unit. The button's middle is 30 + 150 / 2 = 105 units from the right edge
  // and 170 + 100 / 2 = 220 from the top; y counts upwards, hence the subtraction from the height.
  // On a screen 1080 pixels wide a unit is 1.44 pixels, which puts x at 928.8.
  const float unit = static_cast<float>(Screen::width) / 750.0f;
  return {InputEvent::Kind::TOUCH_DOWN,
          {static_cast<float>(Screen::width) - 105 * unit, static_cast<float>(Screen::height) - 220 * unit}};
}

const ViewerCase CASES[] = {
    {"left alone", [] { return std::vector<InputEvent>{}; }, 1.0, false},
    {"right arrow: 2x", [] { return std::vector<InputEvent>{RightArrow()}; }, 0.5, false},
    {"the 2x button", [] { return std::vector<InputEvent>{TapOnTheSpeedButton()}; }, 0.5, false},
    {"right arrow twice: 1x again",
     [] {
       // Both steps arrive in the same frame and must each count, the second undoing the first.
       return std::vector<InputEvent>{RightArrow(), RightArrow()};
     },
     1.0, false},
    {"Escape", [] { return std::vector<InputEvent>{{InputEvent::Kind::BACK_DOWN}}; }, 0, true},
    {"a tap on the street",
     [] {
       return std::vector<InputEvent>{
           {InputEvent::Kind::TOUCH_DOWN, {Screen::width * 0.5f, Screen::height * 0.5f}}};
     },
     0, true},
    {"the click that brings the window to the front",
     [] {
       // The same tap as in the case before, but with FOREGROUND ahead of it in the same frame: it
       // must not skip the replay.
       return std::vector<InputEvent>{
           {InputEvent::Kind::FOREGROUND},
           {InputEvent::Kind::TOUCH_DOWN, {Screen::width * 0.5f, Screen::height * 0.5f}}};
     },
     1.0, false},
    {"the arrow the other way",
     [] {
       InputEvent back = RightArrow();
       back.kind = InputEvent::Kind::PREVIOUS;
       return std::vector<InputEvent>{back};
     },
     1.0, false},
};

class ReplayViewerTest : public testing::Test {
 protected:
  // The replay is read into memory, so the folder can go when this returns. A failed read leaves
  // the optional empty, which the test asserts on before using it.
  static void SetUpTestSuite() {
    test::TemporaryFolder folder;
    test::RunGame({"--headless", "--autoplay", "--seed", "5", "--level", "16", "--frames", "900",
                   "--data-dir", folder.path, "--clock", "1767225600"});
    Result<Replay> read = replay_file::Read(folder.File("replays/run-000001.vreplay"), VELLORIN_VERSION);
    if (read.Ok()) replay = std::move(read.Value());
  }

  static Watched Watch(const ViewerCase& c) {
    test::ResetEngineState();
    Watched watched;
    {
      // The clock starts at the time stored in the replay, not at the present one.
      HeadlessDevice headless(1.0 / 60.0, replay->clocks.utcSeconds);
      WatchingDevice device(headless);
      ReplayDriver driver(*replay, device);
      const Status started = driver.Start();
      EXPECT_TRUE(started.Ok()) << started.Reason();
      ReplayViewer viewer(driver.Playback());
      // Taken after Start, so that waits and draws made while starting aren't counted.
      const long waitedBefore = device.waited, drawnBefore = device.drawn;
      // The skip is looked at before stepping, so no frame is played once it has been asked for.
      // Frames 0 to 59 run undisturbed and the input goes in with frame 60. It is made only then,
      // because the taps are worked out from the current screen size.
      for (long frame = 0; !viewer.SkipAsked() && driver.Step(); ++frame) {
        if (frame == 60) device.next = c.input();
      }
      // Frame() is an index, so one is added to get a count. This has to be read before the block
      // ends and takes the viewer, driver and devices with it.
      watched = {device.waited - waitedBefore, device.drawn - drawnBefore, driver.Playback().Frame() + 1,
                 viewer.SkipAsked()};
    }
    test::ResetEngineState();
    GameManager::startLevel = 1;
    return watched;
  }

  static inline std::optional<Replay> replay;
};

// A second in, the player lets it play, doubles its speed or skips the rest:
// at 2× every other frame of the replay is neither waited for nor drawn.
TEST_F(ReplayViewerTest, TwiceTheSpeedHalvesTheFramesWaitedForAndASkipEndsIt) {
  ASSERT_TRUE(replay);
  const double total = static_cast<double>(replay->FrameCount());
  for (const ViewerCase& c : CASES) {
    const Watched watched = Watch(c);
    EXPECT_EQ(c.skips, watched.skipped) << c.name;
    if (c.skips) {
      EXPECT_LT(static_cast<double>(watched.framesPlayed), 70) << c.name << ": ended in the frame after";
      continue;
    }
    EXPECT_EQ(total, static_cast<double>(watched.framesPlayed)) << c.name << ": every frame is played";
    // The first 60 frames pass at normal speed and the rest at the case's rate: a replay of 900
    // frames at double speed gives 60 + 840 × 0.5 = 480. The tolerance of 2 leaves room for an odd
    // frame at the change or at the end.
    const double expected = 60 + (total - 60) * c.wallFramesPerReplayFrame;
    EXPECT_NEAR(expected, static_cast<double>(watched.waited), 2) << c.name;
    EXPECT_NEAR(expected, static_cast<double>(watched.drawn), 2) << c.name;
  }
}

}  // namespace
}  // namespace vel
