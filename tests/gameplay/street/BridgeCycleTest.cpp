/*
 * Follows a river's bridge frame by frame and checks when its fall trigger is on. Tests place a
 * river row, step the world and record one sample per frame; Spans turns the samples into start
 * frames and lengths, which are compared with seconds times FPS. A cycle takes 4.8 s: 1.8 up, 1.0
 * shaking, 0.5 sinking, 1.0 sunk and 0.5 rising. Game events are raised by hand to freeze, restart
 * or end a row in a chosen phase.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StreetFixture.h"
#include "platform/Physics.h"
#include "platform/Tween.h"

namespace vel {
namespace {

using K = INGAME_OBJECT;

// Steps per second of game time; it turns the cycle's times into frame counts, such as 3.3 s into
// 198.
constexpr int FPS = 60;

// Trigger and height come from the same frame, so the two can be checked against each other.
struct Sample {
  bool trigger;
  float y;
};

class BridgeCycleTest : public test::StreetFixture {
 protected:
  Sample Now(const StreetObject& river) const {
    return {river.bridgeFallCollider->Enabled(), river.bridgeTransform->localPosition.y};
  }

  // Steps first and samples afterwards, so samples[0] is the state after one step; Spans adds 1 to
  // its index for that reason.
  std::vector<Sample> Record(const StreetObject& river, int frames) {
    std::vector<Sample> samples;
    for (int i = 0; i < frames; ++i) {
      Step();
      samples.push_back(Now(river));
    }
    return samples;
  }

  // Frames at which the trigger switched on, and how long each time it stayed on.
  static void Spans(const std::vector<Sample>& samples, std::vector<int>& starts, std::vector<int>& lengths) {
    // An on frame without one before it opens a new span, so lengths is not empty when back() is
    // called. Both vectors are added to and not cleared, and a span still on at the end of the
    // recording is cut short.
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const bool was = i > 0 && samples[i - 1].trigger;
      if (samples[i].trigger && !was) {
        starts.push_back(static_cast<int>(i) + 1);
        lengths.push_back(0);
      }
      if (samples[i].trigger) ++lengths.back();
    }
  }
};

TEST_F(BridgeCycleTest, TheFallTriggerIsLiveExactlyWhileTheBridgeIsSunk) {
  StreetObject& river = PlaceRow(K::RIVER);
  EXPECT_TRUE(river.BridgeCycleRunning());
  EXPECT_FALSE(river.bridgeFallCollider->Enabled());
  const auto samples = Record(river, FPS * 20);

  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i].trigger) {
      EXPECT_NEAR(StreetObject::BRIDE_DOWN_POSITION, samples[i].y, 1e-5f) << "frame " << i;
    }
  }
  std::vector<int> starts, lengths;
  Spans(samples, starts, lengths);
  // Starts fall at 3.3, 8.1, 12.9 and 17.7 s, so the 20 s recorded hold four.
  ASSERT_GE(starts.size(), 4u);
  EXPECT_NEAR(3.3 * FPS, starts[0], 1) << "up 1.8 s, shaken 1.0 s, sinking 0.5 s";
  for (std::size_t k = 0; k < starts.size(); ++k) {
    // The last span has no later start to measure to, and the end of the recording could cut it
    // short.
    if (k + 1 < starts.size()) {
      EXPECT_NEAR(1.0 * FPS, lengths[k], 1) << "cycle " << k;
      EXPECT_NEAR(4.8 * FPS, starts[k + 1] - starts[k], 1) << "cycle " << k;
    }
  }
}

TEST_F(BridgeCycleTest, TheBridgeIsUpAndSafeForMostOfTheCycle) {
  StreetObject& river = PlaceRow(K::RIVER);
  const auto samples = Record(river, static_cast<int>(4.8 * FPS * 3));
  int up = 0, sunk = 0;
  for (const Sample& s : samples) {
    // The height stays at exactly 0 during the shaking too, so up covers 1.8 + 1.0 = 2.8 s of a
    // cycle, 504 of the 864 frames in three cycles. Sunk takes 180, and the other 180 go to
    // sinking and rising.
    up += s.y == 0.0f;
    sunk += std::abs(s.y - StreetObject::BRIDE_DOWN_POSITION) < 1e-5f;
  }
  EXPECT_NEAR(3 * 2.8 * FPS, up, 6);
  EXPECT_NEAR(3 * 1.0 * FPS, sunk, 6);
}

TEST_F(BridgeCycleTest, AnEndingRunFreezesTheBridgeWhereItIs) {
  StreetObject& river = PlaceRow(K::RIVER);
  Step(static_cast<int>(3.2 * FPS));  // sinking
  GameManager::OnGameEnding.Raise();
  EXPECT_FALSE(river.BridgeCycleRunning());
  EXPECT_FALSE(Tweens::IsTweening(river.bridge->transform.Object()));
  const Sample frozen = Now(river);
  // Sinking runs from 2.8 to 3.3 s, so at 3.2 s the bridge is well below its raised height.
  EXPECT_LT(frozen.y, -0.1f);
  for (const Sample& s : Record(river, FPS * 10)) {
    EXPECT_EQ(frozen.trigger, s.trigger);
    EXPECT_EQ(frozen.y, s.y);
  }
}

TEST_F(BridgeCycleTest, AContinuedRunRestartsEveryBridgeRaised) {
  // One moment from each phase: standing, sinking (from 2.8 s), sunk (from 3.3 s) and rising (from
  // 4.3 s).
  for (double endAt : {0.5, 2.9, 3.5, 4.5}) {
    StreetObject& river = PlaceRow(K::RIVER);
    Step(static_cast<int>(endAt * FPS));
    GameManager::OnGameEnding.Raise();
    Step(FPS * 2);
    GameManager::OnGameContinued.Raise();
    EXPECT_TRUE(river.BridgeCycleRunning());
    EXPECT_EQ(0.0f, river.bridgeTransform->localPosition.y) << "ended at " << endAt;
    EXPECT_FALSE(river.bridgeFallCollider->Enabled()) << "ended at " << endAt;

    std::vector<int> starts, lengths;
    Spans(Record(river, FPS * 5), starts, lengths);
    ASSERT_FALSE(starts.empty());
    EXPECT_NEAR(3.3 * FPS, starts[0], 1) << "a whole fresh cycle, ended at " << endAt;
    // Sends the row back to its pool, so the next round begins with a newly placed one.
    GameManager::OnGameEnded.Raise();
  }
}

TEST_F(BridgeCycleTest, EveryRiverRunsItsOwnCycleFromItsOwnStart) {
  StreetObject& first = PlaceRow(K::RIVER);
  Step(FPS);
  StreetObject& second = PlaceRow(K::RIVER);
  std::vector<Sample> a, b;
  for (int i = 0; i < FPS * 5; ++i) {
    Step();
    a.push_back(Now(first));
    b.push_back(Now(second));
  }
  std::vector<int> startsA, startsB, lengths;
  Spans(a, startsA, lengths);
  Spans(b, startsB, lengths);
  ASSERT_FALSE(startsA.empty());
  ASSERT_FALSE(startsB.empty());
  // The first river is 60 steps into its cycle when recording begins, so its trigger comes on at
  // about frame 138 and the second's at 198.
  EXPECT_NEAR(FPS, startsB[0] - startsA[0], 1);
}

TEST_F(BridgeCycleTest, AReturnedRiverPutsItsBridgeUpAndItsTriggerOff) {
  StreetObject& river = PlaceRow(K::RIVER);
  // Between 3.3 and 4.3 s the bridge is down and its trigger on, so the return has both to put
  // back.
  Step(static_cast<int>(3.6 * FPS));
  ASSERT_TRUE(river.bridgeFallCollider->Enabled());
  const std::size_t idle = IdleObjects(K::RIVER);
  GameManager::OnGameEnded.Raise();
  EXPECT_FALSE(river.initialized);
  EXPECT_FALSE(river.BridgeCycleRunning());
  EXPECT_FALSE(river.bridgeFallCollider->Enabled());
  EXPECT_EQ(glm::vec3(0.0f), river.bridgeTransform->localPosition);
  EXPECT_EQ(nullptr, river.GetTransform().Parent());
  EXPECT_FALSE(river.Object().ActiveSelf());
  EXPECT_EQ(idle + 1, IdleObjects(K::RIVER));

  GameManager::OnGameContinued.Raise();
  EXPECT_FALSE(river.BridgeCycleRunning()) << "a row in its pool hears no game events";
}

TEST_F(BridgeCycleTest, TheFallTriggerIsOnItsLayerAndCoversThePath) {
  StreetObject& river = PlaceRow(K::RIVER);
  EXPECT_EQ(Layers::NameToLayer("FallCollider"), river.bridgeFallCollider->Object().layer);
  Step(static_cast<int>(3.6 * FPS));
  const auto bounds = river.bridgeFallCollider->WorldBounds();
  EXPECT_LT(bounds.min.x, 0.0f);
  EXPECT_GT(bounds.max.x, 0.0f);
  EXPECT_LE(bounds.min.y, 0.5f);
  EXPECT_LT(bounds.min.z, -1.25f);
  EXPECT_GT(bounds.max.z, -1.25f);
}

}  // namespace
}  // namespace vel
