/*
 * Steps tweens by hand and checks the values they write, the frames in which they call back and
 * how they end. The tests start tweens through the static Tweens calls, set them up by chaining on
 * the returned TweenDesc and then advance time: Step plays whole frames of a sixtieth of a second,
 * Tick hands the tweens a time of the test's choosing. Two further fixtures hold pairs against
 * each other to the bit: an object out of sight against one in sight, and a random world played
 * with setting aside switched on against the same world with it off.
 */
#include "platform/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"

namespace vel {
namespace {

using test::ExpectVecNear;
using ::testing::ElementsAre;

class TweenTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    object = &SceneObject::Create("Tweened");
  }
  // Advances the tweens alone by whole steps of dt seconds.
  static void Tick(int steps, float dt) {
    // Passes dt as both the scaled and the unscaled time, so SetIgnoreTimeScale makes no
    // difference here; the tests of the time scale use Step.
    for (int i = 0; i < steps; ++i) Tweens::Tick(dt, dt);
  }
  SceneObject* object = nullptr;
  // Starts outside the range the tweens run through, so a tween that never wrote differs from one
  // standing at its start of 0.
  float value = -1;
};

TEST_F(TweenTest, ValueReachesItsTargetOnTimeAndCallsBackInOrder) {
  std::vector<std::string> calls;
  const int id = Tweens::Value(object, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                     .SetOnStart([&] { calls.push_back("start"); })
                     .SetOnUpdate([&](float) { calls.push_back("update"); })
                     .SetOnComplete([&] { calls.push_back("complete"); })
                     .Id();
  EXPECT_TRUE(Tweens::IsTweening(id));
  EXPECT_TRUE(Tweens::IsTweening(*object));
  Step(30);
  EXPECT_NEAR(5.0f, value, 1e-4);
  Step(30);
  EXPECT_FLOAT_EQ(10.0f, value);
  EXPECT_FALSE(Tweens::IsTweening(id));
  EXPECT_FALSE(Tweens::IsTweening(*object));
  // One start, 60 updates (one second of frames) and one complete: 1 + 60 + 1 = 62.
  ASSERT_EQ(62u, calls.size());
  EXPECT_EQ("start", calls.front());
  EXPECT_EQ("complete", calls.back());
  EXPECT_EQ(60, std::count(calls.begin(), calls.end(), "update"));
  Step(10);
  EXPECT_EQ(62u, calls.size()) << "a finished tween is gone";
}

TEST_F(TweenTest, EasingShapesTheValue) {
  // At half time OUT_QUAD gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10; IN_QUAD below gives 0.5 * 0.5
  // = 0.25.
  Tweens::Value(object, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::OUT_QUAD);
  Tick(1, 0.5f);
  EXPECT_NEAR(7.5f, value, 1e-4);
  float progress = -1;
  Tweens::Value(object, 0.0f, 1.0f, 1.0f, [](float) {}).SetEase(Ease::IN_QUAD).SetOnUpdate([&](float eased) {
    progress = eased;
  });
  Tick(1, 0.5f);
  EXPECT_NEAR(0.25f, progress, 1e-5) << "updates report the eased progress";
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenLate) {
  bool started = false;
  Tweens::MoveLocal(*object, {10, 0, 0}, 0.5f);
  // The target's x of 10 tells when the start value was read. Read at creation, from 0, x would
  // stand at 5 half way through this move; read when the delay ends, it stays at 10.
  Tweens::MoveLocal(*object, {10, 20, 0}, 0.5f).SetDelay(0.5f).SetOnStart([&] { started = true; });
  // Steps of 0.125 s are exact in binary, so the delay ends on the fourth step without rounding,
  // the same step in which the first move arrives.
  Tick(3, 0.125f);
  EXPECT_FALSE(started);
  ExpectVecNear({7.5f, 0, 0}, object->transform.localPosition);
  Tick(1, 0.125f);
  EXPECT_TRUE(started);
  Tick(2, 0.125f);
  // The second move began where the first one ended.
  ExpectVecNear({10, 10, 0}, object->transform.localPosition);
  Tick(2, 0.125f);
  ExpectVecNear({10, 20, 0}, object->transform.localPosition);
}

// Each run lasts 0.25 s, five steps of 0.05 s. A ping-pong count is of round trips, so each costs
// two runs (twice is 4 * 5 = 20 steps) and ends at the start value. A repeat count is of runs in
// all, the first included.
TEST_F(TweenTest, LoopsRunTheirCountAndEndOnTime) {
  struct Case {
    const char* name;
    std::function<void(TweenDesc&)> loop;
    float endValue;
    int stepsToComplete;  // steps of 0.05 s
  };
  const Case cases[] = {
      {"no loop", [](TweenDesc&) {}, 1.0f, 5},
      {"ping-pong once: there and back", [](TweenDesc& t) { t.SetLoopPingPong(1); }, 0.0f, 10},
      {"ping-pong twice", [](TweenDesc& t) { t.SetLoopPingPong(2); }, 0.0f, 20},
      {"repeat three times in all", [](TweenDesc& t) { t.SetRepeat(3); }, 1.0f, 15},
      {"repeat once is one run", [](TweenDesc& t) { t.SetRepeat(1); }, 1.0f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completions = 0;
    int steps = 0;
    TweenDesc& tween = Tweens::Value(object, 0.0f, 1.0f, 0.25f, [&](float v) {
                         value = v;
                       }).SetOnComplete([&] { ++completions; });
    c.loop(tween);
    // The limit of 100 steps lets the test fail on the step count below instead of hanging when a
    // tween never completes.
    while (completions == 0 && steps < 100) {
      Tick(1, 0.05f);
      ++steps;
    }
    EXPECT_EQ(c.stepsToComplete, steps);
    EXPECT_NEAR(c.endValue, value, 1e-5);
    Tick(20, 0.05f);
    EXPECT_EQ(1, completions);
  }
}

TEST_F(TweenTest, PingPongTurnsAtTheTarget) {
  std::vector<float> values;
  // Each step is half a run. The target shows once at the turn, not once for each of the two runs
  // that touch it.
  Tweens::Value(object, 0.0f, 4.0f, 0.5f, [&](float v) { values.push_back(v); }).SetLoopPingPong(1);
  Tick(4, 0.25f);
  EXPECT_THAT(values, ElementsAre(2.0f, 4.0f, 2.0f, 0.0f));
}

TEST_F(TweenTest, AFrameLongerThanARunCountsEveryRunItEnds) {
  bool done = false;
  // The frame of 0.1 s is as long as both runs of 0.05 s. Ending only one run a frame would leave
  // the value at 1 and the tween still going.
  Tweens::Value(object, 0.0f, 1.0f, 0.05f, [&](float v) { value = v; }).SetLoopPingPong(1).SetOnComplete([&] {
    done = true;
  });
  Tick(1, 0.1f);
  EXPECT_TRUE(done) << "there and back fit in one frame";
  EXPECT_FLOAT_EQ(0.0f, value);
}

TEST_F(TweenTest, LoopsKeepTheirPeriodWhenFramesDoNotDivideIt) {
  // Frames of 0.1 s against runs of 0.25 s: four runs still take one second.
  int completions = 0;
  Tweens::Value(object, 0.0f, 1.0f, 0.25f, [&](float v) { value = v; }).SetRepeat(4).SetOnComplete([&] {
    ++completions;
  });
  // Time left over at the end of a run has to count towards the next. If it were dropped, each run
  // would take three frames and the four would end after 12 frames, not 10.
  Tick(9, 0.1f);
  EXPECT_EQ(0, completions);
  Tick(1, 0.1f);
  EXPECT_EQ(1, completions);

  // An endless ping-pong of 0.25 s each way is back at its start after 2 s.
  std::vector<float> values;
  Tweens::Value(object, 0.0f, 1.0f, 0.25f, [&](float v) { values.push_back(v); }).SetLoopPingPong();
  Tick(20, 0.1f);
  EXPECT_NEAR(0.0f, values.back(), 1e-4);
  EXPECT_TRUE(Tweens::IsTweening(*object));
}

// A count of -1 and a ping-pong without a count both mean endless. Ten seconds make a hundred runs
// of each tween, and neither may end.
TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int completions = 0;
  Tweens::Value(object, 0.0f, 1.0f, 0.1f, [](float) {}).SetLoopPingPong().SetOnComplete([&] {
    ++completions;
  });
  Tweens::Value(object, 0.0f, 1.0f, 0.1f, [](float) {}).SetRepeat(-1).SetOnComplete([&] { ++completions; });
  Step(600);
  EXPECT_EQ(0, completions);
  EXPECT_EQ(2u, Tweens::Count());
}

TEST_F(TweenTest, CancelStopsByObjectOrIdWithOrWithoutCompletion) {
  SceneObject& other = SceneObject::Create("Other");
  std::vector<std::string> completed;
  // The name is copied into the callback, as the string passed in is gone by the time the tween
  // completes.
  auto make = [&](SceneObject& owner, const std::string& name) {
    return Tweens::Value(&owner, 0.0f, 1.0f, 1.0f, [](float) {})
        .SetOnComplete([&completed, name] { completed.push_back(name); })
        .Id();
  };
  make(*object, "a");
  make(*object, "b");
  const int c = make(other, "c");
  const int d = make(other, "d");
  const int e = make(other, "e");

  // A cancel drops a tween silently unless its second argument is true, which runs the completion
  // callback. By the time the other object's tweens are cancelled c and d are gone, so that call
  // completes e alone, and cancelling e once more does nothing.
  Tweens::Cancel(*object);
  EXPECT_FALSE(Tweens::IsTweening(*object));
  EXPECT_TRUE(Tweens::IsTweening(other));
  Tweens::Cancel(c);
  Tweens::Cancel(d, true);
  EXPECT_FALSE(Tweens::IsTweening(c));
  EXPECT_FALSE(Tweens::IsTweening(d));
  EXPECT_TRUE(Tweens::IsTweening(e));
  EXPECT_THAT(completed, ElementsAre("d"));
  Tweens::Cancel(other, true);
  EXPECT_THAT(completed, ElementsAre("d", "e"));
  Tweens::Cancel(e, true);
  EXPECT_THAT(completed, ElementsAre("d", "e")) << "completion is called once";
  EXPECT_EQ(0u, Tweens::Count());
}

// A completion run by a cancel may start tweens of its own, enough to make
// the tween list grow under the cancel's walk; the new ones live on.
TEST_F(TweenTest, CompletionCalledByCancelMayStartNewTweens) {
  SceneObject& other = SceneObject::Create("Other");
  int started = 0;
  for (int i = 0; i < 8; ++i) {
    Tweens::Value(object, 0.0f, 1.0f, 1.0f, [](float) {}).SetOnComplete([&] {
      // The new tweens belong to the other object, so the cancel under way has no claim on them: 8
      // completions of 64 tweens each leave 512.
      for (int j = 0; j < 64; ++j) Tweens::Value(&other, 0.0f, 1.0f, 1.0f, [](float) {});
      ++started;
    });
  }
  Tweens::Cancel(*object, true);
  EXPECT_EQ(8, started);
  EXPECT_FALSE(Tweens::IsTweening(*object));
  EXPECT_EQ(8u * 64u, Tweens::Count());
  EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(TweenTest, TweenMayCancelItselfOrChainANewOne) {
  int completions = 0;
  int id = 0;
  // The callback holds id by reference because the number is known only once the whole chain has
  // returned; it is read in a later step, when it has been set.
  id = Tweens::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) {
         if (v > 0.5f) Tweens::Cancel(id);
       }).SetOnComplete([&] {
           ++completions;
         }).Id();
  Step(60);
  EXPECT_EQ(0, completions);
  EXPECT_FALSE(Tweens::IsTweening(id));

  Tweens::MoveLocal(*object, {1, 0, 0}, 0.1f).SetOnComplete([&] {
    Tweens::MoveLocal(*object, {1, 1, 0}, 0.1f).SetOnComplete([&] { ++completions; });
  });
  // A move takes six frames. The seventh is already the chained one's first, so the object still
  // counts as tweening, and seven more carry that one past its end.
  Step(7);
  EXPECT_TRUE(Tweens::IsTweening(*object)) << "the chained move runs on";
  Step(7);
  EXPECT_EQ(1, completions);
  ExpectVecNear({1, 1, 0}, object->transform.localPosition);
}

TEST_F(TweenTest, ATweenMadeAsAnotherEndsStepsOnceAFrameFromTheNext) {
  std::vector<float> shown;
  // The call comes in the third frame. A tween stepped in the frame it was made would show a value
  // at once, and one stepped twice in a frame would run ahead of the frame count; it has to show
  // 1/6, 2/6 and so on up to 1.
  Tweens::DelayedCall(object, 0.05f,
                      [&] { Tweens::Value(object, 0.0f, 1.0f, 0.1f, [&](float v) { shown.push_back(v); }); });
  Step(3);
  ASSERT_TRUE(shown.empty()) << "made in the frame the call ended";
  for (std::size_t frame = 1; frame <= 6; ++frame) {
    Step(1);
    ASSERT_EQ(frame, shown.size());
    EXPECT_NEAR(frame / 6.0f, shown.back(), 1e-5f);
  }
  EXPECT_EQ(0u, Tweens::Count());
}

TEST_F(TweenTest, DestroyedObjectsLoseTheirTweens) {
  bool completed = false;
  Tweens::MoveLocal(*object, {5, 0, 0}, 0.5f).SetOnComplete([&] { completed = true; });
  Tweens::DelayedCall(object, 0.2f, [&] { completed = true; });
  // After five frames both tweens are still under way. The 60 frames after the destroy pass the
  // time at which each would have ended, so either callback would show.
  Step(5);
  SceneObject::Destroy(*object);
  Step(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(0u, Tweens::Count());
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
  int calls = 0;
  Tweens::DelayedCall(object, 0.5f, [&] { ++calls; });
  Step(29);
  EXPECT_EQ(0, calls);
  Step(1);
  EXPECT_EQ(1, calls);
  Step(60);
  EXPECT_EQ(1, calls);

  // A call without an owner cannot be found through an object, so it is stopped by its id.
  const int id = Tweens::DelayedCall(nullptr, 0.1f, [&] { ++calls; }).Id();
  Tweens::Cancel(id);
  Step(30);
  EXPECT_EQ(1, calls);
}

TEST_F(TweenTest, PauseAllHoldsEveryRunningTweenUntilResumed) {
  Tweens::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  float realTimeValue = 0;
  Tweens::Value(object, 0.0f, 1.0f, 1.0f, [&](float v) { realTimeValue = v; }).SetIgnoreTimeScale();
  Step(30);
  // The pause takes hold of the tweens that exist now, not of those made later, as the one started
  // below shows. After the resume the held ones go on from 0.5, with no jump for the time spent
  // waiting.
  Tweens::PauseAll();
  Step(60);
  EXPECT_NEAR(0.5f, value, 1e-4);
  EXPECT_NEAR(0.5f, realTimeValue, 1e-4) << "pausing holds real-time tweens too";

  float late = 0;
  Tweens::Value(object, 0.0f, 1.0f, 0.5f, [&](float v) { late = v; });
  Step(30);
  EXPECT_FLOAT_EQ(1.0f, late) << "a tween begun while paused runs";

  Tweens::ResumeAll();
  Step(30);
  EXPECT_FLOAT_EQ(1.0f, value);
  EXPECT_FLOAT_EQ(1.0f, realTimeValue);
}

TEST_F(TweenTest, IgnoringTheTimeScaleKeepsATweenMovingWhileTheGameStandsStill) {
  float realTimeValue = 0;
  Tweens::Value(object, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
  Tweens::Value(object, 0.0f, 1.0f, 0.5f, [&](float v) { realTimeValue = v; }).SetIgnoreTimeScale();
  Time::timeScale = 0.0f;
  Step(30);
  // Accepts both -1, no call at all, and 0, a call with the start value: either way the tween has
  // not moved.
  EXPECT_LE(value, 0.0f);
  EXPECT_FLOAT_EQ(1.0f, realTimeValue);
  // At double speed 15 frames make 15 * 2 / 60 = 0.5 s of game time, the tween's whole length.
  Time::timeScale = 2.0f;
  Step(15);
  EXPECT_FLOAT_EQ(1.0f, value);
}

TEST_F(TweenTest, ShakeReturnsToTheStart) {
  object->transform.localPosition = {3, 0, 0};
  float furthest = 0;
  // With SHAKE the move ends at its start of 3, not at 3.2. The swing on the way has to pass 0.1,
  // half the distance between the two.
  Tweens::MoveLocalAxis(*object, 0, 3.2f, 0.1f).SetEase(Ease::SHAKE).SetOnUpdate([&](float) {
    furthest = std::max(furthest, std::abs(object->transform.localPosition.x - 3.0f));
  });
  Step(10);
  EXPECT_FALSE(Tweens::IsTweening(*object));
  EXPECT_NEAR(3.0f, object->transform.localPosition.x, 1e-5);
  EXPECT_GT(furthest, 0.1f);
}

TEST_F(TweenTest, RotateTakesTheShortWayRoundOnEachAxis) {
  // Angles read back wrapped into [0, 360), so -4 reads as 356: a naive blend
  // from there would spin nearly a whole turn.
  struct Case {
    const char* name;
    glm::vec3 from, to, halfway;
  };
  // In the last case 370 is the same angle as 10, so the short way from 20 goes back by 10 and
  // passes 15, where a plain blend would climb through 195.
  const Case cases[] = {
      {"small negative angles level out", {-4, -3, -6}, {0, 0, 0}, {-2, -1.5f, -3}},
      {"across zero", {0, 350, 0}, {0, 10, 0}, {0, 0, 0}},
      {"target beyond a turn", {0, 20, 0}, {0, 370, 0}, {0, 15, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    object->transform.SetLocalEulerAngles(c.from);
    const glm::quat start = object->transform.localRotation;
    const glm::quat target = Transform::EulerToQuat(c.to);
    const glm::quat middle = Transform::EulerToQuat(c.halfway);
    Tweens::Rotate(*object, c.to, 1.0f);
    Tick(1, 0.5f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. One means the two agree, and a larger value means a smaller angle between them,
    // which the next check builds on.
    EXPECT_NEAR(1.0f, std::abs(glm::dot(middle, object->transform.localRotation)), 1e-4f);
    // Never further from the target than where it began.
    EXPECT_LE(std::abs(glm::dot(start, target)),
              std::abs(glm::dot(object->transform.localRotation, target)) + 1e-5f);
    Tick(1, 0.5f);
    EXPECT_NEAR(1.0f, std::abs(glm::dot(target, object->transform.localRotation)), 1e-5f);
  }
}

TEST_F(TweenTest, EachKindOfTweenDrivesItsProperty) {
  SceneObject& parent = SceneObject::Create("Parent");
  // Away from the origin, so that a world move mistaken for a local one would be 100 off in x.
  parent.transform.localPosition = {100, 0, 0};
  SceneObject& child = SceneObject::Create("Child", &parent.transform);
  Image& image = child.AddComponent<Image>();
  image.color = {1, 1, 1, 1};
  glm::vec3 vector(0.0f);
  Color color;

  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<glm::vec4()> read;
    glm::vec4 expected;
  };
  // The cases share one child and depend on this order, as some expect what earlier ones left: the
  // axis move keeps x = 4 and z = 6 from the local move, and the turn of 45 about z adds to the 90
  // about y.
  const Case cases[] = {
      {"world move",
       [&] {
         Tweens::Move(child, {1, 2, 3}, 0.5f);
       },
       [&] { return glm::vec4(child.transform.Position(), 0); },
       {1, 2, 3, 0}},
      {"local move",
       [&] {
         Tweens::MoveLocal(child, {4, 5, 6}, 0.5f);
       },
       [&] { return glm::vec4(child.transform.localPosition, 0); },
       {4, 5, 6, 0}},
      {"one local axis",
       [&] { Tweens::MoveLocalAxis(child, 1, -7, 0.5f); },
       [&] { return glm::vec4(child.transform.localPosition, 0); },
       {4, -7, 6, 0}},
      {"scale",
       [&] {
         Tweens::Scale(child, {2, 3, 4}, 0.5f);
       },
       [&] { return glm::vec4(child.transform.localScale, 0); },
       {2, 3, 4, 0}},
      {"rotate to",
       [&] {
         Tweens::Rotate(child, {0, 90, 0}, 0.5f);
       },
       [&] { return glm::vec4(child.transform.LocalEulerAngles(), 0); },
       {0, 90, 0, 0}},
      {"rotate by",
       [&] {
         Tweens::RotateBy(child, {0, 0, 45}, 0.5f);
       },
       [&] { return glm::vec4(child.transform.LocalEulerAngles(), 0); },
       {0, 90, 45, 0}},
      {"colour of the graphic",
       [&] {
         Tweens::ColorTo(child, {0.2f, 0.4f, 0.6f, 0.0f}, 0.5f);
       },
       [&] { return glm::vec4(image.color.r, image.color.g, image.color.b, image.color.a); },
       {0.2f, 0.4f, 0.6f, 0.0f}},
      {"vector value",
       [&] { Tweens::Value(nullptr, glm::vec3(1), glm::vec3(3), 0.5f, [&](glm::vec3 v) { vector = v; }); },
       [&] { return glm::vec4(vector, 0); },
       {3, 3, 3, 0}},
      {"colour value",
       [&] {
         Tweens::Value(nullptr, Color{0, 0, 0, 0}, Color{1, 0.5f, 0.25f, 1}, 0.5f,
                       [&](Color c) { color = c; });
       },
       [&] { return glm::vec4(color.r, color.g, color.b, color.a); },
       {1, 0.5f, 0.25f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    // Read before the tween's first frame, so the comparison half way tells a tween that runs from
    // one that only jumps at its end.
    const glm::vec4 before = c.read();
    Step(15);
    const glm::vec4 halfway = c.read();
    EXPECT_NE(before, halfway) << "moves on while it runs";
    Step(15);
    const glm::vec4 after = c.read();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.expected[i], after[i], 1e-3) << "component " << i;
  }
}

// Finished tweens hand their storage on to later ones; nothing of an old
// tween (callbacks, loops, ease, delay, start values) may reach a new one.
TEST_F(TweenTest, ATweenStartsCleanWhereAFinishedOneWas) {
  int oldCompletions = 0, oldUpdates = 0;
  for (int i = 0; i < 300; ++i) {
    // These settings all differ from those of the plain tweens made below, so one left behind in
    // the storage would show there. Each tween ends well within the 60 frames: 0.05 s of delay and
    // four runs of 0.1 s.
    Tweens::MoveLocal(*object, {5, 0, 0}, 0.1f)
        .SetEase(Ease::OUT_BOUNCE)
        .SetDelay(0.05f)
        .SetLoopPingPong(2)
        .SetIgnoreTimeScale()
        .SetOnUpdate([&](float) { ++oldUpdates; })
        .SetOnComplete([&] { ++oldCompletions; });
  }
  Step(60);
  ASSERT_EQ(300, oldCompletions);
  ASSERT_EQ(0u, Tweens::Count());
  const int updatesBefore = oldUpdates;

  std::vector<SceneObject*> others;
  for (int i = 0; i < 300; ++i) {
    SceneObject& other = SceneObject::Create("Other");
    other.transform.localPosition = {1, 1, 1};
    Tweens::Scale(other, glm::vec3(3.0f), 1.0f);
    others.push_back(&other);
  }
  // At half speed a leftover SetIgnoreTimeScale would show: such a tween would already be at 3
  // after 60 frames, where the others are at 2.
  Time::timeScale = 0.5f;
  Step(60);  // half a second of game time: half way, linear, no delay
  for (const SceneObject* other : others) {
    ExpectVecNear(glm::vec3(2.0f), other->transform.localScale);
    ExpectVecNear(glm::vec3(1.0f), other->transform.localPosition);
  }
  Step(60);
  for (const SceneObject* other : others) ExpectVecNear(glm::vec3(3.0f), other->transform.localScale);
  EXPECT_EQ(0u, Tweens::Count()) << "no loop carried over";
  EXPECT_EQ(300, oldCompletions);
  EXPECT_EQ(updatesBefore, oldUpdates);
  Time::timeScale = 1.0f;
}

}  // namespace
}  // namespace vel

namespace vel {
namespace {

// Two objects with the same tweens, one in a sleeping region: the hidden one
// shows only the ends, and those ends are the very values the other shows.
class LooksOnlyTweenTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    SceneObject& row = SceneObject::Create("Row");
    region = &row.AddComponent<Region>(glm::vec3(0), glm::vec3(10));
    region->SetSleeping(true);
    hidden = &SceneObject::Create("Hidden", &row.transform);
    shown = &SceneObject::Create("Shown");
  }
  // The runs differ in length, 0.5 s and 0.3 s, so the two tweens turn in different frames. A
  // count of -1 loops without end.
  void Spin(SceneObject& object, int turns) {
    Tweens::RotateBy(object, {0, 360, 0}, 0.5f).SetLoopPingPong(turns).SetOnlyLooks();
    Tweens::MoveLocalAxis(object, 1, 1.3f, 0.3f).SetLoopPingPong(turns).SetOnlyLooks();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The frame count moves before the tweens do, so a Look made between two frames is one frame
      // old when they are stepped, and that still has to count as seen.
      ++Time::frameCount;
      Tweens::Tick(1.0f / 60.0f, 1.0f / 60.0f);
    }
  }
  Region* region = nullptr;
  SceneObject* hidden = nullptr;
  SceneObject* shown = nullptr;
};

TEST_F(LooksOnlyTweenTest, OutOfSightOnlyTheEndsShowAndTheyAreTheSameEnds) {
  Spin(*hidden, 2);
  Spin(*shown, 2);
  // Ten frames are a third of the first run, 120 degrees into the turn. The 200 that follow
  // outlast the longer loop, four runs of 0.5 s or 120 frames.
  Frames(10);
  EXPECT_EQ(glm::quat(1, 0, 0, 0), hidden->transform.localRotation) << "mid-turn, out of sight";
  EXPECT_EQ(0.0f, hidden->transform.localPosition.y);
  EXPECT_NE(glm::quat(1, 0, 0, 0), shown->transform.localRotation);
  Frames(200);  // both loops over
  EXPECT_FALSE(Tweens::IsTweening(*hidden));
  EXPECT_EQ(shown->transform.localRotation, hidden->transform.localRotation) << "to the bit";
  EXPECT_EQ(shown->transform.localPosition, hidden->transform.localPosition);
}

// Looked at, a region's tweens show every step again; awake but not looked
// at, nobody sees them either.
TEST_F(LooksOnlyTweenTest, ARegionLookedAtShowsEveryStepAndAnAwakeOneUnlookedAtDoesNot) {
  Spin(*hidden, -1);
  Spin(*shown, -1);
  Frames(5);
  // A single look has to bring the object to the present state of its tweens, making up the five
  // frames out of sight at once.
  region->Look();
  Frames(1);
  EXPECT_EQ(shown->transform.localRotation, hidden->transform.localRotation) << "looked at a frame ago";
  for (int i = 0; i < 7; ++i) {
    region->Look();
    Frames(1);
  }
  EXPECT_EQ(shown->transform.localRotation, hidden->transform.localRotation) << "looked at every frame";
  EXPECT_EQ(shown->transform.localPosition, hidden->transform.localPosition);
  region->SetSleeping(false);
  Frames(5);
  EXPECT_NE(shown->transform.localRotation, hidden->transform.localRotation) << "awake, but unseen";
}

// Out of sight a looping tween keeps time through the ends of its runs, as
// stepping every frame would: seen again, it is where the one in sight is,
// also with runs so short that a frame may end two of them.
TEST_F(LooksOnlyTweenTest, LoopsOutOfSightTurnWhereLoopsInSightDo) {
  // A run of 0.01 s is shorter than a frame of about 0.0167 s. The scale tween's runs are half as
  // long again as the move's, so their ends do not simply coincide.
  for (float run : {0.5f, 0.07f, 0.01f}) {
    for (SceneObject* object : {hidden, shown}) {
      Tweens::MoveLocalAxis(*object, 1, 1.3f, run).SetLoopPingPong(-1).SetOnlyLooks();
      Tweens::Scale(*object, glm::vec3(2), run * 1.5f).SetRepeat(-1).SetOnlyLooks();
    }
    Frames(700);
    for (int frame = 0; frame < 4; ++frame) {
      region->Look();
      Frames(1);
      EXPECT_EQ(shown->transform.localPosition, hidden->transform.localPosition) << "runs of " << run << " s";
      EXPECT_EQ(shown->transform.localScale, hidden->transform.localScale) << "runs of " << run << " s";
    }
    // Both objects have just been compared, and a new tween starts from where its object stands,
    // so the next run length begins from the same place on each.
    Tweens::Cancel(*hidden);
    Tweens::Cancel(*shown);
  }
}

// Tweens that only wait, or keep time out of sight, are set aside while frame
// times hold steady. A busy world of them, played with and without setting
// aside, must step the same to the bit: the same callbacks in the same frames
// and order, the same values shown. Regions wake and are looked at, tweens are
// cancelled, paused and started, also from inside the frame, and the frame
// time changes now and then.
class ParkedTweenTest : public test::FrameFixture {
 protected:
  struct Played {
    std::vector<std::string> calls;
    std::vector<float> shown;
  };

  // Builds a world from one seed and plays 1500 frames of it. Delayed calls draw from the same
  // generator as the frame loop, so one that fires early, late or out of turn changes what the
  // later draws are used for, and the difference grows instead of staying hidden.
  Played Play(bool parking, unsigned seed) {
    // Comes before anything is created: the plays follow one another within a single test and each
    // has to begin from the same state.
    test::ResetEngineState();
    Tweens::SetParking(parking);
    std::mt19937 random(seed);
    std::vector<Region*> regions;
    std::vector<SceneObject*> objects;
    for (int r = 0; r < 3; ++r) {
      SceneObject& row = SceneObject::Create("Row");
      regions.push_back(&row.AddComponent<Region>(glm::vec3(0), glm::vec3(10)));
      regions.back()->SetSleeping(true);
      for (int i = 0; i < 6; ++i) objects.push_back(&SceneObject::Create("Thing", &row.transform));
    }
    for (int i = 0; i < 4; ++i) objects.push_back(&SceneObject::Create("Free"));
    Played played;
    // The standard fixes the numbers mt19937 gives for a seed, and a plain remainder keeps them
    // so, which the library's distributions do not promise.
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto record = [&](std::string what) {
      played.calls.push_back(std::to_string(Time::frameCount) + " " + what);
    };
    // Some callbacks wake, look at or pause in the middle of a frame.
    auto startOne = [&](auto& self, int depth) -> void {
      SceneObject& object = *objects[pick(objects.size())];
      const float time = 0.05f + static_cast<float>(pick(200)) / 60.0f;
      // Copied into the callbacks, which run after this call has returned. The delayed call
      // chooses by its remainders, without drawing: a tag of 35 divides by 5 and by 7 and leaves 2
      // over 3, so it looks at region 2 and wakes it.
      const int tag = static_cast<int>(pick(1000));
      switch (pick(6)) {
        case 0:
          Tweens::DelayedCall(&object, time, [&, tag, depth, self] {
            record("delay " + std::to_string(tag));
            if (tag % 5 == 0) regions[tag % 3]->Look();
            if (tag % 7 == 0) regions[tag % 3]->SetSleeping(false);
            if (tag % 97 == 0) Tweens::PauseAll();
            // Depth starts at 0, so a chain of calls started from calls adds at most three tweens
            // to the first.
            if (depth < 3) self(self, depth + 1);
            // Made and set aside, then woken by a setting in the frame it was made in.
            if (tag % 4 == 0) {
              Tweens::DelayedCall(&object, 0.5f, [&, tag] {
                record("late " + std::to_string(tag));
              }).SetIgnoreTimeScale();
            }
          });
          break;
        case 1:
          // Some runs are shorter than a frame: a frame may end two of them.
          Tweens::MoveLocalAxis(object, 1, 1.3f, tag % 11 == 0 ? 0.01f : time)
              .SetLoopPingPong(tag % 11 == 0 ? -1 : 1 + tag % 3)
              .SetOnlyLooks()
              .SetOnComplete([&, tag] { record("hop " + std::to_string(tag)); });
          break;
        case 2:
          Tweens::RotateBy(object, {0, 360, 0}, time).SetLoopPingPong(-1).SetOnlyLooks().SetDelay(time / 2);
          break;
        case 3:
          Tweens::Scale(object, glm::vec3(2), time).SetRepeat(2).SetDelay(time).SetOnComplete([&, tag] {
            record("scale " + std::to_string(tag));
          });
          break;
        case 4:
          Tweens::MoveLocal(object, {1, 2, 3}, time).SetOnlyLooks().SetEase(Ease::OUT_BACK);
          break;
        default:
          // Not limited to looks, so its values go into the record at each step and also show in
          // which order such tweens were stepped within a frame.
          Tweens::Value(&object, 0.0f, 1.0f, time, [&](float v) { played.shown.push_back(v); })
              .SetIgnoreTimeScale()
              .SetOnComplete([&, tag] { record("value " + std::to_string(tag)); });
      }
    };
    for (int i = 0; i < 60; ++i) startOne(startOne, 0);
    for (int frame = 0; frame < 1500; ++frame) {
      // One draw decides several things, so they overlap: below 20 a region is put to sleep or
      // woken and a tween is started as well, and 7 adds a cancel on top.
      const std::size_t roll = pick(1000);
      if (roll < 100) startOne(startOne, 0);
      if (roll < 20) regions[pick(3)]->SetSleeping(pick(2) == 0);
      if (roll % 50 == 1) regions[pick(3)]->Look();
      if (roll == 7) Tweens::Cancel(*objects[pick(objects.size())], pick(2) == 0);
      if (roll % 100 == 3 || frame % 250 == 160) Tweens::ResumeAll();
      // The resume at frame 160 of each 250 ends this pause after 40 frames at the latest.
      if (frame % 250 == 120) Tweens::PauseAll();
      // Now and then the frame time changes, or time stands still for a while.
      const float scale = (frame / 200) % 4 == 3 ? (frame % 400 < 40 ? 0.0f : 0.5f) : 1.0f;
      // About one frame in a thousand is twice as long, which breaks the steady frame times that
      // setting aside relies on.
      const float dt = roll == 999 ? 1.0f / 30.0f : 1.0f / 60.0f;
      ++Time::frameCount;
      Tweens::Tick(dt * scale, dt);
      for (SceneObject* object : objects) {
        const Transform& t = object->transform;
        // The scale tweens here grow all axes alike, so x stands for the three.
        for (float v : {t.localPosition.x, t.localPosition.y, t.localPosition.z, t.localRotation.w,
                        t.localRotation.x, t.localRotation.y, t.localRotation.z, t.localScale.x})
          played.shown.push_back(v);
      }
    }
    return played;
  }
};

TEST_F(ParkedTweenTest, SettingAsideChangesNothingToTheBit) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const Played stepped = Play(false, seed);
    const Played parked = Play(true, seed);
    // Two empty plays would be equal too, so this makes sure there was something to compare.
    ASSERT_GT(stepped.calls.size(), 100u) << "a busy world";
    EXPECT_EQ(stepped.calls, parked.calls) << "seed " << seed;
    // Has to stop the test on a difference, as the loop below reads both lists with one index and
    // checks it against the first list's size alone.
    ASSERT_EQ(stepped.shown.size(), parked.shown.size()) << "seed " << seed;
    std::size_t firstDifference = 0;
    // Compares bytes, since == takes 0.0 and -0.0 as equal and a NaN as different from itself. If
    // nothing differs the index ends at the size; otherwise the check below prints where the two
    // plays part.
    while (firstDifference < stepped.shown.size() &&
           std::memcmp(&stepped.shown[firstDifference], &parked.shown[firstDifference], sizeof(float)) == 0)
      ++firstDifference;
    EXPECT_EQ(stepped.shown.size(), firstDifference) << "seed " << seed;
  }
}

}  // namespace
}  // namespace vel
