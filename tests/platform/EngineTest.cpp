/*
 * Runs the engine on a headless device and checks what a frame does to time, input, life-cycle
 * events, stage order, screen stillness and touch recognisers. A test queues events on the device,
 * steps frames, then reads the static state of Time, Input and Screen or a log its callbacks
 * filled. That state outlives an engine, so the fixture resets it around each test, and the tests
 * without a fixture call ResetEngineState themselves. Listeners capture a test's locals by
 * reference and are keyed by the address of a local, so they are removed before the test returns.
 */
#include "platform/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace vel {
namespace {

using ::testing::ElementsAre;

TEST(EngineTimeTest, FrameTimeIsScaledAndClampedInOnePlace) {
  struct Case {
    const char* name;
    double step;
    float timeScale;
    float deltaTime, unscaledDeltaTime;
  };
  // Each row runs 30 frames. A step of 0.5 s is cut to 0.1 s, so both deltas read 0.1 and the
  // stalled row ends at 30 x 0.1 = 3 s, not 15.
  const Case cases[] = {
      {"normal", 1.0 / 60.0, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f},
      {"slow motion", 1.0 / 60.0, 0.5f, 0.5f / 60.0f, 1.0f / 60.0f},
      {"paused", 1.0 / 60.0, 0.0f, 0.0f, 1.0f / 60.0f},
      {"a stalled frame is clamped", 0.5, 1.0f, 0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetEngineState();
    HeadlessDevice device(c.step);
    Engine engine(device);
    Time::timeScale = c.timeScale;
    for (int i = 0; i < 30; ++i) engine.Frame();
    EXPECT_EQ(30, Time::frameCount);
    EXPECT_FLOAT_EQ(c.deltaTime, Time::deltaTime);
    EXPECT_FLOAT_EQ(c.unscaledDeltaTime, Time::unscaledDeltaTime);
    EXPECT_NEAR(30.0 * c.deltaTime, Time::time, 1e-5);
    EXPECT_NEAR(30.0 * c.unscaledDeltaTime, Time::unscaledTime, 1e-5);
    // Real time since start-up adds up the clamped steps too: 3 s in the stalled row, the same as
    // unscaledTime.
    EXPECT_NEAR(Time::unscaledTime, Time::realtimeSinceStartup, 1e-9);
  }
  test::ResetEngineState();
}

class EngineTest : public test::FrameFixture {
 protected:
  void Push(InputEvent::Kind kind) { device.Push({kind}); }
};

TEST_F(EngineTest, LifeCycleEventsReachTheApplicationEvents) {
  std::vector<std::string> heard;
  int owner = 0;
  Application::OnPause.Add(&owner, [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
  Application::OnQuit.Add(&owner, [&] { heard.push_back("quit"); });
  Screen::OnResized.Add(&owner, [&] { heard.push_back("resize"); });

  Push(InputEvent::Kind::BACKGROUND);
  Step();
  Push(InputEvent::Kind::FOREGROUND);
  device.Push({InputEvent::Kind::RESIZE, {}, 1081, 2341});
  Step();
  EXPECT_EQ(1081, Screen::width);
  EXPECT_EQ(2341, Screen::height);
  device.Push({InputEvent::Kind::RESIZE, {}, 0, -5});
  Step();
  EXPECT_EQ(1, Screen::width) << "a screen is never smaller than a pixel";
  EXPECT_EQ(1, Screen::height);
  EXPECT_FALSE(engine.QuitRequested());

  // Two quits in one frame, with another frame after them, still give a single "quit".
  Push(InputEvent::Kind::QUIT);
  Push(InputEvent::Kind::QUIT);
  Step(2);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "resize", "resize", "quit"));

  Application::OnPause.Remove(&owner);
  Application::OnQuit.Remove(&owner);
  Screen::OnResized.Remove(&owner);
}

// The game asks to quit itself (the back button on the consent prompt).
class Quitter : public Component {
 protected:
  void Update() override {
    // Equality makes the component ask in a single frame, so the later QUIT from the device is the
    // second request.
    if (Time::frameCount == 2) Application::Quit();
  }
};

TEST_F(EngineTest, QuittingFromTheGameIsAnnouncedOnceLikeTheDevicesQuit) {
  int quits = 0;
  long quitFrame = -1;
  int owner = 0;
  Application::OnQuit.Add(&owner, [&] {
    ++quits;
    quitFrame = Time::frameCount;
  });
  SceneObject::Create("Quitter").AddComponent<Quitter>();
  // Frames go on running after the request; quitFrame stays 2, which shows that listeners hear it
  // in the frame that asked and not in a later one.
  Step(4);
  Push(InputEvent::Kind::QUIT);
  Step();
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(1, quits);
  EXPECT_EQ(2, quitFrame);
  Application::OnQuit.Remove(&owner);
}

TEST_F(EngineTest, BackKeyIsReleasedForOneFrame) {
  Push(InputEvent::Kind::BACK_DOWN);
  Step();
  EXPECT_FALSE(Input::BackKeyUp()) << "pressing is not releasing";
  Push(InputEvent::Kind::BACK_UP);
  Step();
  EXPECT_TRUE(Input::BackKeyUp());
  Step();
  EXPECT_FALSE(Input::BackKeyUp());
}

TEST_F(EngineTest, TouchStateLastsAsLongAsTheFinger) {
  device.TouchDown(10, 20);
  Step();
  EXPECT_TRUE(Input::TouchDown());
  EXPECT_TRUE(Input::Touching());
  EXPECT_EQ(glm::vec2(10, 20), Input::TouchPosition());
  device.Push({InputEvent::Kind::TOUCH_MOVE, {30, 40}});
  Step();
  EXPECT_FALSE(Input::TouchDown());
  EXPECT_TRUE(Input::Touching());
  EXPECT_EQ(glm::vec2(30, 40), Input::TouchPosition());
  // In the frame of the lift TouchUp is true while Touching is already false, so a check of
  // Touching alone misses the lift.
  device.TouchUp(35, 45);
  Step();
  EXPECT_TRUE(Input::TouchUp());
  EXPECT_FALSE(Input::Touching());
  Step();
  EXPECT_FALSE(Input::TouchUp());
}

// Logs each stage of a frame so the order can be read back.
class StageLogger : public Component {
 public:
  explicit StageLogger(std::vector<std::string>& log) : log(log) {}

 protected:
  void Update() override { log.push_back("update"); }
  void LateUpdate() override { log.push_back("late"); }

 private:
  // Borrowed, and written only from Update and LateUpdate, so it must outlive the last frame
  // stepped rather than the component.
  std::vector<std::string>& log;
};

Routine LogEachFrame(std::vector<std::string>* log) {
  while (true) {
    // Waiting comes first, so starting the routine logs nothing and its first entry comes from a
    // frame's routine stage.
    co_await NextFrame{};
    log->push_back("routine");
  }
}

TEST_F(EngineTest, OneFrameRunsItsStagesInTheFixedOrder) {
  std::vector<std::string> log;
  SceneObject& object = SceneObject::Create("Logger");
  StageLogger& logger = object.AddComponent<StageLogger>(log);
  logger.StartRoutine(LogEachFrame(&log));
  // Ten seconds is far longer than the two frames stepped (2/60 s), so the tween is still running
  // and reports in both.
  Tweens::Value(&object, 0.0f, 1.0f, 10.0f, [&](float) { log.push_back("tween"); });
  int owner = 0;
  Engine::OnEndOfFrame.Add(&owner, [&] { log.push_back("end"); });
  Step(2);
  EXPECT_THAT(log, ElementsAre("update", "routine", "tween", "late", "end", "update", "routine", "tween",
                               "late", "end"));
  Engine::OnEndOfFrame.Remove(&owner);
}

// At 60 s this is still waiting when the stillness test steps its frame of 1/60 s, so it is not
// resumed there.
Routine WaitRealSecondsThenStop(float seconds) { co_await WaitRealSeconds{seconds}; }

// A window keeps its last picture only while nothing on it can move: game time
// stands and no input, tween, routine or other real-time mover changed a thing.
TEST(EngineStillnessTest, TheScreenIsStillOnlyWhenNothingCanHaveMoved) {
  struct Case {
    const char* name;
    std::function<void(HeadlessDevice&, SceneObject&)> arrange;
    bool still;
  };
  const Case cases[] = {
      {"paused, nothing running", [](HeadlessDevice&, SceneObject&) {}, true},
      {"game time running", [](HeadlessDevice&, SceneObject&) { Time::timeScale = 1; }, false},
      {"a touch", [](HeadlessDevice& d, SceneObject&) { d.TouchDown(5, 5); }, false},
      {"a back press", [](HeadlessDevice& d, SceneObject&) { d.Push({InputEvent::Kind::BACK_DOWN}); }, false},
      {"a tween on real time",
       [](HeadlessDevice&, SceneObject& o) {
         // Without ignoring the time scale the tween would stand still, since the loop has set
         // timeScale to 0.
         Tweens::Scale(o, {2, 2, 2}, 5.0f).SetIgnoreTimeScale();
       },
       false},
      {"tweens held by a pause",
       [](HeadlessDevice&, SceneObject& o) {
         Tweens::Scale(o, {2, 2, 2}, 5.0f).SetIgnoreTimeScale();
         // The same tween as in the row above, but held: what counts is whether it moves, not that
         // it exists.
         Tweens::PauseAll();
       },
       true},
      {"a routine resumed every frame",
       [](HeadlessDevice&, SceneObject& o) {
         // Static because the frame that writes to it comes after this lambda has returned; a
         // local would be gone by then.
         static std::vector<std::string> log;
         o.AddComponent<StageLogger>(log).StartRoutine(LogEachFrame(&log));
       },
       false},
      {"a routine waiting on real time",
       [](HeadlessDevice&, SceneObject& o) { Routines::Start(&o, WaitRealSecondsThenStop(60)); }, true},
      {"something else moved on real time",
       [](HeadlessDevice&, SceneObject&) { Engine::NoteScreenChanged(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetEngineState();
    test::StillnessRecorder device;
    Engine engine(device);
    SceneObject& object = SceneObject::Create("Mover");
    engine.Frame();
    Time::timeScale = 0;
    // One frame at normal speed and one paused come before the arrangement, so the judged third
    // frame has nothing new in it but what the row set up.
    engine.Frame();
    c.arrange(device, object);
    engine.Frame();
    EXPECT_EQ(c.still, device.still);
  }
  // A change noted once is one frame's news.
  test::ResetEngineState();
  test::StillnessRecorder device;
  Engine engine(device);
  Time::timeScale = 0;
  // Noted before the frame: that frame reports the screen as moving and uses the note up, so the
  // next one is still again.
  Engine::NoteScreenChanged();
  engine.Frame();
  EXPECT_FALSE(device.still);
  engine.Frame();
  EXPECT_TRUE(device.still);
  test::ResetEngineState();
}

class TouchRecognizerTest : public test::FrameFixture {
 protected:
  // Records what a recogniser reports, under a name.
  void Watch(TouchRecognizer& recognizer, const std::string& name) {
    // The name is copied because the callback runs after Watch has returned, when a temporary
    // passed for it is gone.
    recognizer.onTouchEntered = [this, name] { reports.push_back(name + " entered"); };
    recognizer.onTouchExited = [this, name] { reports.push_back(name + " left"); };
  }
  void Touch(InputEvent::Kind kind, float x, float y) {
    device.Push({kind, {x, y}});
    Step();
  }
  std::vector<std::string> reports;
};

TEST_F(TouchRecognizerTest, ReportsTheFingerEnteringAndLeavingItsArea) {
  using K = InputEvent::Kind;
  struct Finger {
    K kind;
    float x, y;
  };
  struct Case {
    const char* name;
    std::vector<Finger> touches;
    std::vector<std::string> reports;
  };
  // The area runs from 0 to 100 both ways. A touch belongs to it only if it began inside: down at
  // x = 150 and a slide to 50 reports nothing. Sliding out to 120 ends it, so the lift there adds
  // no second "left".
  const Case cases[] = {
      {"tap inside", {{K::TOUCH_DOWN, 50, 50}, {K::TOUCH_UP, 50, 50}}, {"area entered", "area left"}},
      {"tap outside", {{K::TOUCH_DOWN, 150, 50}, {K::TOUCH_UP, 150, 50}}, {}},
      {"finger slides out, then lifts",
       {{K::TOUCH_DOWN, 50, 50}, {K::TOUCH_MOVE, 60, 60}, {K::TOUCH_MOVE, 120, 60}, {K::TOUCH_UP, 120, 60}},
       {"area entered", "area left"}},
      {"finger slides in from outside",
       {{K::TOUCH_DOWN, 150, 50}, {K::TOUCH_MOVE, 50, 50}, {K::TOUCH_UP, 50, 50}},
       {}},
      {"edges count as inside",
       {{K::TOUCH_DOWN, 0, 100}, {K::TOUCH_UP, 100, 0}},
       {"area entered", "area left"}},
      {"lifted outside after staying in",
       {{K::TOUCH_DOWN, 10, 10}, {K::TOUCH_UP, 500, 500}},
       {"area entered", "area left"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    TouchRecognizer recognizer({0, 0, 100, 100}, 0);
    Watch(recognizer, "area");
    for (const Finger& t : c.touches) Touch(t.kind, t.x, t.y);
    EXPECT_EQ(c.reports, reports);
    EXPECT_FALSE(recognizer.Tracking());
  }
}

TEST_F(TouchRecognizerTest, DisabledOrResetRecognisersStaySilent) {
  using K = InputEvent::Kind;
  TouchRecognizer recognizer({0, 0, 100, 100}, 0);
  Watch(recognizer, "area");

  recognizer.SetEnabled(false);
  Touch(K::TOUCH_DOWN, 50, 50);
  Touch(K::TOUCH_UP, 50, 50);
  EXPECT_TRUE(reports.empty());

  recognizer.SetEnabled(true);
  Touch(K::TOUCH_DOWN, 50, 50);
  recognizer.Reset();
  Touch(K::TOUCH_UP, 50, 50);
  EXPECT_THAT(reports, ElementsAre("area entered")) << "a reset forgets the touch without reporting it";

  Touch(K::TOUCH_DOWN, 50, 50);
  // Switching off mid-touch drops the touch as a reset does; switching on again does not pick it
  // up, so the lift below is silent and the second "entered" is from the press before.
  recognizer.SetEnabled(false);
  EXPECT_FALSE(recognizer.Tracking());
  recognizer.SetEnabled(true);
  Touch(K::TOUCH_UP, 50, 50);
  EXPECT_THAT(reports, ElementsAre("area entered", "area entered"));

  // A second finger-down while one is tracked does not enter twice.
  Touch(K::TOUCH_DOWN, 50, 50);
  Touch(K::TOUCH_DOWN, 60, 60);
  EXPECT_THAT(reports, ElementsAre("area entered", "area entered", "area entered"));
}

TEST_F(TouchRecognizerTest, HigherPriorityHearsFirstAndAllHear) {
  using K = InputEvent::Kind;
  // Built as low, high, lowToo: priority 5 comes before both zeros, and equals are heard in the
  // order they were built.
  TouchRecognizer low({0, 0, 100, 100}, 0);
  TouchRecognizer high({0, 0, 100, 100}, 5);
  TouchRecognizer lowToo({0, 0, 100, 100}, 0);
  Watch(low, "low");
  Watch(high, "high");
  Watch(lowToo, "lowToo");
  Touch(K::TOUCH_DOWN, 50, 50);
  EXPECT_THAT(reports, ElementsAre("high entered", "low entered", "lowToo entered"));
}

TEST_F(TouchRecognizerTest, CallbackMayDisableOrDestroyOtherRecognisers) {
  using K = InputEvent::Kind;
  // Held by pointer so that a callback can destroy it in the middle of the touch's delivery.
  auto doomed = std::make_unique<TouchRecognizer>(ScreenRect{0, 0, 100, 100}, 0);
  TouchRecognizer muted({0, 0, 100, 100}, 1);
  TouchRecognizer first({0, 0, 100, 100}, 9);
  Watch(*doomed, "doomed");
  Watch(muted, "muted");
  // With priority 9 this runs before muted (1) and doomed (0) have had their turn, so delivery
  // must cope with a recogniser that disappears or is disabled while it is going through them.
  first.onTouchEntered = [&] {
    reports.push_back("first entered");
    doomed.reset();
    muted.SetEnabled(false);
  };
  Touch(K::TOUCH_DOWN, 50, 50);
  Touch(K::TOUCH_UP, 50, 50);
  EXPECT_THAT(reports, ElementsAre("first entered"));
}

}  // namespace
}  // namespace vel
