/*
 * Runs small coroutines on a component and checks on which frame each part of them executes.
 * StartRoutine runs a body up to its first unfinished wait, and Step then advances frames so that
 * waits can finish. The bodies write frame numbers or counts through pointers to locals or fixture
 * members, so whatever they point at has to outlive the routine. The tests cover waits on frames,
 * time and conditions, nesting, stopping, starting from inside a running routine, and heap use.
 */
#include "platform/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FrameFixture.h"
#include "app/AllocationCounter.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to Component; it is there to own routines, which stop when it is disabled, hidden
// or destroyed.
class Host : public Component {};

// Notes the frame of each step: one at the start, one after each wait.
Routine NoteFrames(std::vector<long>* frames, int waits) {
  frames->push_back(Time::frameCount);
  for (int i = 0; i < waits; ++i) {
    co_await NextFrame{};
    frames->push_back(Time::frameCount);
  }
}

Routine WaitThenNote(std::vector<long>* frames, double seconds) {
  co_await WaitSeconds{seconds};
  frames->push_back(Time::frameCount);
}

Routine WaitRealThenNote(std::vector<long>* frames, double seconds) {
  co_await WaitRealSeconds{seconds};
  frames->push_back(Time::frameCount);
}

// The expected lists hold absolute frame numbers, so the tests count on the frame counter standing
// at 0 after SetUp. Each test gets a fresh fixture, and with it an empty frames list.
class RoutineTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    host = &SceneObject::Create("Host").AddComponent<Host>();
  }
  Host* host = nullptr;
  std::vector<long> frames;
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndEachFrameWaitIsOneFrame) {
  Step(2);
  const RoutineHandle handle = host->StartRoutine(NoteFrames(&frames, 3));
  EXPECT_TRUE(handle);
  EXPECT_THAT(frames, ElementsAre(2));
  EXPECT_TRUE(Routines::IsRunning(handle));
  Step(5);
  EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5));
  EXPECT_FALSE(Routines::IsRunning(handle));
  EXPECT_EQ(0u, Routines::Count());
}

// A step is a sixtieth of a second, scaled by timeScale: 0.5 seconds at double speed passes in
// 0.25 real seconds, or 15 steps. A wait of zero seconds still costs one frame.
TEST_F(RoutineTest, SecondsAreGameTimeAndStandStillWhilePaused) {
  struct Case {
    const char* name;
    float timeScale;
    double seconds;
    long framesToResume;  // -1: still waiting after 300 frames
  };
  const Case cases[] = {
      {"half a second", 1.0f, 0.5, 30}, {"one second", 1.0f, 1.0, 60}, {"double speed", 2.0f, 0.5, 15},
      {"half speed", 0.5f, 0.25, 30},   {"paused", 0.0f, 0.1, -1},     {"zero seconds", 1.0f, 0.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frames.clear();
    Time::timeScale = c.timeScale;
    // The frame counter runs on from case to case, so expectations are relative to this start.
    const long start = Time::frameCount;
    host->StartRoutine(WaitThenNote(&frames, c.seconds));
    for (int i = 0; i < 300 && frames.empty(); ++i) Step();
    if (c.framesToResume < 0) {
      EXPECT_THAT(frames, IsEmpty());
      // Coming back from the pause finishes the wait on game time.
      Time::timeScale = 1.0f;
      // None of the 300 paused frames counted towards the wait, so the full 0.1 seconds is still
      // due: 6 more steps, ending at start + 306.
      Step(6);
      EXPECT_THAT(frames, ElementsAre(start + 306));
    } else {
      EXPECT_THAT(frames, ElementsAre(start + c.framesToResume));
    }
  }
}

TEST_F(RoutineTest, RealSecondsIgnoreThePause) {
  Time::timeScale = 0.0f;
  host->StartRoutine(WaitRealThenNote(&frames, 0.5));
  Step(40);
  EXPECT_THAT(frames, ElementsAre(30));
}

Routine WaitForFlag(std::vector<long>* frames, const bool* flag) {
  co_await WaitUntil{[flag] { return *flag; }};
  frames->push_back(Time::frameCount);
}

// The flag turns true after frame 3, so the condition is first seen to hold in frame 4. The second
// routine finds it true at once and finishes inside StartRoutine, noting 4 again without a step.
TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameItHolds) {
  bool flag = false;
  host->StartRoutine(WaitForFlag(&frames, &flag));
  Step(3);
  EXPECT_THAT(frames, IsEmpty());
  flag = true;
  Step();
  EXPECT_THAT(frames, ElementsAre(4));

  host->StartRoutine(WaitForFlag(&frames, &flag));
  EXPECT_THAT(frames, ElementsAre(4, 4)) << "a condition already true does not wait";
}

Routine Child(std::vector<long>* frames) {
  frames->push_back(100 + Time::frameCount);
  co_await NextFrame{};
  frames->push_back(100 + Time::frameCount);
}

// Awaiting the child runs it at once, and its end resumes the parent in the same frame. Child
// notes are offset by 100, so 101 followed by 1 shows both happening in frame 1, child first.
Routine Parent(std::vector<long>* frames) {
  frames->push_back(Time::frameCount);
  co_await Child(frames);
  frames->push_back(Time::frameCount);
  co_await NextFrame{};
  frames->push_back(Time::frameCount);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent) {
  const RoutineHandle handle = host->StartRoutine(Parent(&frames));
  EXPECT_THAT(frames, ElementsAre(0, 100));
  Step();
  EXPECT_THAT(frames, ElementsAre(0, 100, 101, 1));
  Step();
  EXPECT_THAT(frames, ElementsAre(0, 100, 101, 1, 2));
  EXPECT_FALSE(Routines::IsRunning(handle));

  // Stopping the parent takes the child with it.
  frames.clear();
  const RoutineHandle again = host->StartRoutine(Parent(&frames));
  host->StopRoutine(again);
  Step(3);
  EXPECT_THAT(frames, ElementsAre(2, 102));
}

Routine Forever(long* steps) {
  while (true) {
    ++*steps;
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, RoutinesStopByHandleAndWithTheirBehaviour) {
  struct Case {
    const char* name;
    std::function<void(Host&, RoutineHandle)> stop;
    // Set when stop destroys the owner, which must then not be touched again.
    bool destroys = false;
  };
  const Case cases[] = {
      {"stopped by handle", [](Host& h, RoutineHandle r) { h.StopRoutine(r); }},
      {"stopped with all of its owner's", [](Host& h, RoutineHandle) { h.StopAllRoutines(); }},
      {"behaviour disabled", [](Host& h, RoutineHandle) { h.SetEnabled(false); }},
      {"object hidden", [](Host& h, RoutineHandle) { h.Object().SetActive(false); }},
      {"object destroyed", [](Host& h, RoutineHandle) { SceneObject::Destroy(h.Object()); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host& owner = SceneObject::Create("Owner").AddComponent<Host>();
    long mine = 0, other = 0;
    const RoutineHandle handle = owner.StartRoutine(Forever(&mine));
    host->StartRoutine(Forever(&other));
    Step(2);
    c.stop(owner, handle);
    Step(3);
    // One count at the start and one for each of the two steps before the stop make 3; the other
    // routine also counts the three steps after it, making 6.
    EXPECT_EQ(3, mine);
    EXPECT_EQ(6, other) << "another behaviour's routine keeps going";
    EXPECT_FALSE(Routines::IsRunning(handle));
    // Switching back on does not bring a stopped routine back.
    if (!c.destroys) {
      owner.Object().SetActive(true);
      owner.SetEnabled(true);
      Step();
      EXPECT_EQ(3, mine);
    }
    // The routine on host writes to other, a local of this loop pass, so it has to end before the
    // pass does.
    host->StopAllRoutines();
  }
}

// The body does not run even up to its first wait, so steps stays 0 and the returned handle tests
// false.
TEST_F(RoutineTest, DisabledBehaviourCannotStartRoutines) {
  host->SetEnabled(false);
  long steps = 0;
  EXPECT_FALSE(host->StartRoutine(Forever(&steps)));
  Step();
  EXPECT_EQ(0, steps);
}

// The handle is read through a pointer after the first wait, because the caller's variable is
// assigned only once StartRoutine has returned. The last increment is never reached, which leaves
// steps at 2.
Routine StopSelf(const RoutineHandle* self, long* steps) {
  ++*steps;
  co_await NextFrame{};
  ++*steps;
  Routines::Stop(*self);
  co_await NextFrame{};
  ++*steps;
}

Routine StopOther(const RoutineHandle* other) {
  co_await NextFrame{};
  Routines::Stop(*other);
}

Routine StartAnother(Host* host, std::vector<long>* frames) {
  co_await NextFrame{};
  host->StartRoutine(NoteFrames(frames, 1));
}

TEST_F(RoutineTest, RoutinesMayStopAndStartRoutinesWhileTheyRun) {
  RoutineHandle self;
  long steps = 0;
  self = host->StartRoutine(StopSelf(&self, &steps));
  Step(3);
  EXPECT_EQ(2, steps);
  EXPECT_FALSE(Routines::IsRunning(self));

  // Started first, the stopper runs before its victim in the same frame.
  RoutineHandle victim;
  // victim is still an empty handle here; the stopper reads it a frame later, once the next lines
  // have filled it in.
  host->StartRoutine(StopOther(&victim));
  long victimSteps = 0;
  victim = host->StartRoutine(Forever(&victimSteps));
  Step(3);
  EXPECT_EQ(1, victimSteps);

  // A routine started during the frame's routine pass waits for the next one.
  host->StartRoutine(StartAnother(host, &frames));
  Step();
  // The new routine notes 7 as soon as it is started within the pass, but its frame wait lasts
  // until frame 8.
  EXPECT_THAT(frames, ElementsAre(7));
  Step();
  EXPECT_THAT(frames, ElementsAre(7, 8));
  EXPECT_EQ(0u, Routines::Count());
}

// Its frame is a size of its own: the buffer lives across the wait.
Routine HoldABufferAFrame(long* ended) {
  // volatile keeps the compiler from dropping the array, and only its first element is nonzero, so
  // each finished routine adds exactly 1 to ended.
  volatile char buffer[1500] = {1};
  co_await NextFrame{};
  *ended += buffer[0];
}

TEST_F(RoutineTest, AfterKeepSpareANewHighOfRoutinesStartsAndEndsWithoutTheHeap) {
  long ended = 0;
  host->StartRoutine(HoldABufferAFrame(&ended));
  Step(2);
  // As many running as a level keeps going: the free frames of this size are used up.
  for (std::size_t i = 0; i < Routines::SPARE; ++i) host->StartRoutine(HoldABufferAFrame(&ended));
  Routines::KeepSpare();

  // Read after KeepSpare, so that anything it allocates itself is not counted.
  const std::uint64_t before = AllocationCount();
  for (std::size_t i = 0; i < Routines::SPARE; ++i) host->StartRoutine(HoldABufferAFrame(&ended));
  Step(2);
  EXPECT_EQ(0u, AllocationCount() - before);
  EXPECT_EQ(static_cast<long>(1 + 2 * Routines::SPARE), ended);
  EXPECT_EQ(0u, Routines::Count());
}

}  // namespace
}  // namespace vel
