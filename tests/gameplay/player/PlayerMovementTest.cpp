#include <gtest/gtest.h>

#include <cmath>

#include "../session/RunFixture.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"

namespace vel::test {
namespace {

using PlayerMovementTest = RunFixture;

TEST_F(PlayerMovementTest, WaitsForTheFirstTapThenRunsDownAndEveryLaterTapReverses) {
  StartRun();
  EXPECT_TRUE(Player().playing);
  Seconds(1);
  EXPECT_FLOAT_EQ(4.0f, PlayerZ()) << "the courier must wait for the first tap";

  Tap();
  EXPECT_TRUE(Player().firstTapDone);
  EXPECT_EQ(GameConfig::PLAYER_DIRECTION_DOWN, Player().direction) << "the first tap does not turn";
  Frames(10);
  const float afterStart = PlayerZ();
  EXPECT_LT(afterStart, 4.0f);

  Tap();
  EXPECT_EQ(GameConfig::PLAYER_DIRECTION_UP, Player().direction);
  // The absolute value is taken because 180 and -180 degrees are the same facing.
  EXPECT_NEAR(180.0f, std::abs(Player().playerGroup->LocalEulerAngles().y), 0.01f) << "faces up the street";
  Frames(5);
  EXPECT_GT(PlayerZ(), afterStart - 0.5f);

  // A finger held down reverses once; only lifting it lets the next touch act.
  Down();
  // The second touch comes without a lift in between and must be ignored; if it counted, the
  // direction would be up again.
  Down();
  EXPECT_EQ(GameConfig::PLAYER_DIRECTION_DOWN, Player().direction);
  Up();
  Down();
  EXPECT_EQ(GameConfig::PLAYER_DIRECTION_UP, Player().direction);
  Up();
}

TEST_F(PlayerMovementTest, TurnsBackByItselfAtBothLimits) {
  StartRun();
  // Two finished levels lead to level 3, whose street is long enough for a run to both limits.
  FinishLevel();
  FinishLevel();
  // Level 3 needs three deliveries, so the two met on the way do not end it; the super power keeps
  // the courier safe.
  Player().ActivatePowerup(POWERUP::SUPER_POWER);
  Tap();
  ASSERT_TRUE(RunUntil([] { return Player().direction == GameConfig::PLAYER_DIRECTION_UP; }, 5));
  // RunUntil stops on the frame of the turn. Equality with the limit therefore means that the
  // courier is set onto it and does not overshoot by part of a frame's movement.
  EXPECT_FLOAT_EQ(GameManager::MOVEMENT_LIMIT_DOWN, PlayerZ());
  EXPECT_FLOAT_EQ(-19.0f, GameManager::MOVEMENT_LIMIT_DOWN) << "level 3 runs from 4 to -19";
  ASSERT_TRUE(RunUntil([] { return Player().direction == GameConfig::PLAYER_DIRECTION_DOWN; }, 5));
  EXPECT_FLOAT_EQ(GameManager::MOVEMENT_LIMIT_UP, PlayerZ());
  EXPECT_NEAR(0.0f, Player().playerGroup->LocalEulerAngles().y, 0.01f);
}

TEST_F(PlayerMovementTest, ATapWhilePausedForALevelChangeStillReverses) {
  StartRun();
  Player().PauseMovement();
  GameState::Set(GAMESTATE::LOADING_NEXT_LEVEL);
  const int before = Player().direction;
  Player().Tap();
  EXPECT_EQ(-before, Player().direction);
  // In normal play the first tap sets the courier off without turning it. Here it turns the
  // courier and leaves the first tap still to come.
  EXPECT_FALSE(Player().firstTapDone);
}

struct PowerupCase {
  POWERUP powerup;
  // The speed once the power-up has taken hold, which for the drone is after it has flown in.
  float speedDuring;
};

class PowerupTimerTest : public RunFixture, public ::testing::WithParamInterface<PowerupCase> {};

// Both power-ups last 5.0 s; the last 1.6 s their object blinks, switching
// every 0.2 s, hidden first; the drone keeps the old speed while it flies in.
TEST_P(PowerupTimerTest, EndsAfterFiveSecondsBlinkingForTheLastOnePointSix) {
  const PowerupCase c = GetParam();
  StartRun();
  Player().ActivatePowerup(c.powerup);
  // The object that blinks differs: the drone itself, or the effect around the courier.
  SceneObject& shown = c.powerup == POWERUP::DRONE ? Player().drone->Object() : *Player().fxSuperPower;
  EXPECT_TRUE(shown.ActiveSelf());

  if (c.powerup == POWERUP::DRONE) {
    // The speed must change between 0.55 s and 0.65 s after the activation.
    Seconds(0.55);
    EXPECT_FLOAT_EQ(PlayerObject::INIT_SPEED, Player().speed) << "the drone has not arrived yet";
    Seconds(0.1);
  }
  EXPECT_FLOAT_EQ(c.speedDuring, Player().speed);

  struct Sample {
    double at;
    bool visible;
  };
  // Seconds since the activation. The drone case has used up 0.65 s, so its first wait is 3.3 -
  // 0.65 = 2.65 s, and both cases are sampled at the same moments.
  double now = c.powerup == POWERUP::DRONE ? 0.65 : 0.0;
  // Blinking starts at 5.0 - 1.6 = 3.4 s and switches at 3.4, 3.6, 3.8 and so on. Each sample lies
  // in the middle of a 0.2 s span, so an error of a frame cannot change the result: 3.5 is in the
  // first hidden span and 3.7 in the first visible one.
  for (const Sample s : {Sample{3.3, true},
                         {3.5, false},
                         {3.7, true},
                         {3.9, false},
                         {4.1, true},
                         {4.3, false},
                         {4.5, true},
                         {4.7, false},
                         {4.9, true}}) {
    Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(s.visible, shown.ActiveSelf()) << "at " << s.at << " s";
    EXPECT_EQ(c.powerup, Player().powerUp) << "at " << s.at << " s";
  }
  Seconds(0.05);
  EXPECT_EQ(c.powerup, Player().powerUp) << "still on at 4.95 s";
  Seconds(0.1);
  EXPECT_EQ(POWERUP::NONE, Player().powerUp) << "off at 5.05 s";
  EXPECT_FLOAT_EQ(PlayerObject::INIT_SPEED, Player().speed);
}

// With reduced motion nothing blinks: the power-up's object stays in view and
// the dashed ring at the courier's feet says, steadily, that it is running out.
TEST_P(PowerupTimerTest, WithReducedMotionTheEndShowsAsASteadyRingInsteadOfBlinking) {
  const PowerupCase c = GetParam();
  DataManager::Instance().SetSettingsReduceMotion(true);
  StartRun();
  Player().ActivatePowerup(c.powerup);
  SceneObject& shown = c.powerup == POWERUP::DRONE ? Player().drone->Object() : *Player().fxSuperPower;
  SceneObject& endingRing = *Player().fxPowerupEnding;
  double now = 0.0;
  for (double at = 0.05; at < 4.95; at += 0.1) {
    Seconds(at - now);
    now = at;
    EXPECT_TRUE(shown.ActiveSelf()) << "at " << at << " s";
    EXPECT_EQ(at > 3.4, endingRing.ActiveSelf()) << "at " << at << " s";
  }
  Seconds(0.2);
  EXPECT_EQ(POWERUP::NONE, Player().powerUp) << "off at 5.05 s";
  EXPECT_FALSE(endingRing.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Powerups, PowerupTimerTest,
                         ::testing::Values(PowerupCase{POWERUP::SUPER_POWER,
                                                       GameConfig::SPEED_POWERUP_SUPERPOWER},
                                           PowerupCase{POWERUP::DRONE, GameConfig::SPEED_POWERUP_DRONE}),
                         [](const auto& p) { return std::string(Name(p.param.powerup)); });

TEST_F(PlayerMovementTest, ASecondPowerupWhileOneIsActiveChangesNothing) {
  StartRun();
  Player().ActivatePowerup(POWERUP::SUPER_POWER);
  Seconds(1);
  Player().ActivatePowerup(POWERUP::DRONE);
  EXPECT_EQ(POWERUP::SUPER_POWER, Player().powerUp);
  EXPECT_FALSE(Player().drone->Object().ActiveSelf());
  // 5.1 s after the first activation but 4.1 s after the second; a restarted timer would still be
  // running.
  Seconds(4.1);
  EXPECT_EQ(POWERUP::NONE, Player().powerUp) << "the first timer was not restarted";
}

TEST_F(PlayerMovementTest, TheDroneLiftsTheCourierAndItsItemAndLandsThemAgain) {
  StartRun();
  // The holder has a height of its own, so its lift is measured from there, while the model starts
  // at 0.
  const float holderStart = Player().deliveryItemGroup->localPosition.y;
  Player().ActivatePowerup(POWERUP::DRONE);
  Seconds(1);
  EXPECT_NEAR(3.0f, Player().playerModelGroup->localPosition.y, 1e-3f);
  EXPECT_NEAR(holderStart + 3.0f, Player().deliveryItemGroup->localPosition.y, 1e-3f);
  // 5.5 s in: the timer ended at 5 s and the landing of 0.3 s is over.
  Seconds(4.5);
  EXPECT_NEAR(0.0f, Player().playerModelGroup->localPosition.y, 1e-3f);
  EXPECT_NEAR(holderStart, Player().deliveryItemGroup->localPosition.y, 1e-3f);
  EXPECT_TRUE(Session().fxSmoke->Object().ActiveSelf()) << "smoke where the courier landed";
  Seconds(0.3);
  EXPECT_FALSE(Player().drone->Object().ActiveSelf()) << "the drone has flown off";
}

TEST_F(PlayerMovementTest, ADroneSpinOutlivesATurnInItsDelayAndANewDroneKeepsItsLift) {
  StartRun();
  Tap();
  // Off from the top pavement: the drone comes, and a turn up meets the limit
  // and turns again, both within the spin's 0.1 s delay.
  Player().ActivatePowerup(POWERUP::DRONE);
  Tap();
  const auto fromFacing = [] {
    const float facing = Player().direction == GameConfig::PLAYER_DIRECTION_UP ? 180.0f : 0.0f;
    // The remainder brings the difference into -180..180, so 359 degrees counts as -1 and a full
    // turn as 0.
    return std::remainder(Player().playerGroup->LocalEulerAngles().y - facing, 360.0f);
  };
  // 10 frames are about 0.17 s, past the delay and inside the spin.
  Frames(10);
  EXPECT_GT(std::abs(fromFacing()), 20.0f) << "the body should be spinning";
  Seconds(0.5);
  EXPECT_NEAR(0.0f, fromFacing(), 0.01f) << "the spin ends on the courier's facing";

  // The timer ends at 5 s and the 0.3 s landing begins; a drone caught
  // during the landing lifts the courier for good.
  Seconds(4.5);
  // Roughly 5.17 s after the first activation, which is inside the landing from 5.0 s to 5.3 s.
  // Without the landing being given up, it would pull the model back to the ground under the new
  // drone.
  Player().ActivatePowerup(POWERUP::DRONE);
  Seconds(1);
  EXPECT_EQ(POWERUP::DRONE, Player().powerUp);
  EXPECT_NEAR(3.0f, Player().playerModelGroup->localPosition.y, 1e-3f);
}

}  // namespace
}  // namespace vel::test
