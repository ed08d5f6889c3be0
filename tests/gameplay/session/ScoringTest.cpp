/*
 * Drives a running session through pickups, drops and hits on cars and compares the score, the
 * level and the items on the conveyor with worked-out values. The hit methods are called directly,
 * so no test has to steer the courier, and the frames run in between let the session react. Order
 * matters: each drop follows a pickup, and a level's last drop moves the session into its
 * transition, so tests wait for PLAYING before they go on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunFixture.h"
#include "gameplay/items/DeliveryItemObject.h"
#include "platform/Tween.h"

namespace vel::test {
namespace {

// Starts a run for each test and keeps the scores announced from then on, so that a test can
// compare the last announcement with the session's own score.
class ScoringTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    StartRun();
    // Added after StartRun, so updates holds nothing that the start of the run itself may
    // announce.
    GameManager::OnScoreUpdated.Add(this, [this](std::int64_t score) { updates.push_back(score); });
  }
  void TearDown() override {
    // The event is static and the callback holds this fixture's pointer, so it has to go before
    // the fixture does.
    GameManager::OnScoreUpdated.Remove(this);
    RunFixture::TearDown();
  }
  // One pickup and one drop; returns the points the drop gave.
  std::int64_t Deliver() {
    // Hides RunFixture::Deliver(int). The score is read 15 frames after the drop, by which time a
    // level's last delivery has already put the session into LOADING_NEXT_LEVEL.
    const std::int64_t before = Session().score;
    Session().PlayerHitPickupArea();
    Frames(1);
    Session().PlayerHitDeliveryArea();
    Frames(15);
    return Session().score - before;
  }
  std::vector<std::int64_t> updates;
};

TEST_F(ScoringTest, DroneDeliveriesDoubleAndPlainDeliveriesAlwaysGiveOne) {
  while (Session().level < 6) FinishLevel();
  // Six items are just enough for one plain drop, four with the drone and one plain again.
  ASSERT_EQ(6u, Session().deliveryItems.size());
  const std::int64_t before = Session().score;
  EXPECT_EQ(1, Deliver());
  Player().ActivatePowerup(POWERUP::DRONE);
  std::vector<std::int64_t> chain;
  for (int i = 0; i < 4; ++i) chain.push_back(Deliver());
  // The chain starts at 1 when the drone is switched on, whatever was delivered before, and
  // doubles from there: 1 + 2 + 4 + 8 = 15.
  EXPECT_EQ((std::vector<std::int64_t>{1, 2, 4, 8}), chain);
  EXPECT_EQ(4, Session().powerupBonusCount);
  Player().DeactivatePowerups(false);
  EXPECT_EQ(1, Deliver()) << "right after a drone chain";
  EXPECT_EQ(before + 1 + 15 + 1, Session().score);
  EXPECT_EQ(Session().score, updates.back()) << "every change is announced";
}

TEST_F(ScoringTest, CarsKnockedAwayBySuperPowerChainTheirBonusAndANewPowerupRestartsIt) {
  Player().ActivatePowerup(POWERUP::SUPER_POWER);
  std::vector<std::int64_t> chain;
  std::vector<CarObject*> knocked;
  for (int i = 0; i < 3; ++i) {
    // A knocked car is no longer active, so AnyCar finds a different one each time round.
    CarObject* car = AnyCar();
    ASSERT_NE(nullptr, car);
    const std::int64_t before = Session().score;
    Session().PlayerHitDanger(car->Object());
    chain.push_back(Session().score - before);
    knocked.push_back(car);
    EXPECT_FALSE(car->active);
  }
  EXPECT_EQ((std::vector<std::int64_t>{1, 2, 4}), chain);
  EXPECT_EQ(GAMESTATE::PLAYING, State()) << "the super power does not end the run";
  Seconds(0.8);
  for (CarObject* car : knocked)
    EXPECT_FALSE(car->Object().ActiveSelf()) << "back in its pool after the flight";

  Player().DeactivatePowerups(false);
  Player().ActivatePowerup(POWERUP::SUPER_POWER);
  // Three hits have raised the bonus by now; if it were kept, the next car would give 8 and not 1.
  EXPECT_EQ(0, Session().powerupBonus);
  CarObject* car = AnyCar();
  ASSERT_NE(nullptr, car);
  const std::int64_t before = Session().score;
  Session().PlayerHitDanger(car->Object());
  EXPECT_EQ(1, Session().score - before);
}

TEST_F(ScoringTest, LevelNNeedsNDeliveriesAndTheScoreCarriesOver) {
  std::int64_t expected = 0;
  for (int level = 1; level <= 4; ++level) {
    ASSERT_EQ(level, Session().level);
    EXPECT_EQ(level, Session().deliveryItemsRemaining);
    for (int i = 0; i < level; ++i) {
      // Checked before each drop, so a level that ended a drop too early fails here.
      EXPECT_EQ(level, Session().level) << "delivery " << i + 1 << " of level " << level;
      expected += Deliver();
    }
    EXPECT_EQ(GAMESTATE::LOADING_NEXT_LEVEL, State());
    EXPECT_FALSE(Session().TapsEnabled());
    EXPECT_FALSE(Player().playing);
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 5));
    EXPECT_EQ(expected, Session().score) << "the score is kept across levels";
    EXPECT_EQ(expected, updates.back());
    EXPECT_FALSE(Player().firstTapDone) << "each level waits for a first tap";
  }
}

TEST_F(ScoringTest, EveryLevelChangesTheKindOfItems) {
  // Only neighbouring levels are compared, so a kind may come back later.
  INGAME_OBJECT previous = Session().activeDeliveryObjectIngameObject;
  for (int level = 1; level <= 5; ++level) {
    FinishLevel();
    EXPECT_NE(previous, Session().activeDeliveryObjectIngameObject);
    previous = Session().activeDeliveryObjectIngameObject;
  }
}

struct ConveyorCase {
  int level;
  std::vector<std::size_t> afterPickups;  // items waiting after each pickup and delivery
};

class ConveyorTest : public RunFixture, public ::testing::WithParamInterface<ConveyorCase> {};

TEST_P(ConveyorTest, HoldsUpToSixAndTopsUpWhileSevenOrMoreRemain) {
  const ConveyorCase c = GetParam();
  StartRun();
  if (c.level > 1) {
    // Finish level 1 and let the level transition build the wanted level instead of level 2.
    Session().PlayerHitPickupArea();
    Session().PlayerHitDeliveryArea();
    ASSERT_EQ(GAMESTATE::LOADING_NEXT_LEVEL, State());
    Session().level = c.level;
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 5));
  }
  EXPECT_EQ(static_cast<std::size_t>(std::min(c.level, 6)), Session().deliveryItems.size());
  const glm::vec3 ready = Session().deliveryItemReadyPosition->Position();
  // Level 9 traced: the first pickup leaves 5 waiting and one in hand with 9 to go, so one is
  // added and 6 wait. The same happens with 8 and 7 to go. At 6 to go the held item and the 5
  // waiting are all there is, so the counts fall to 5 and then 4.
  for (std::size_t expected : c.afterPickups) {
    Session().PlayerHitPickupArea();
    Seconds(0.5);
    EXPECT_EQ(expected, Session().deliveryItems.size());
    for (std::size_t k = 0; k < Session().deliveryItems.size(); ++k) {
      const glm::vec3 at = Session().deliveryItems[k]->deliveryItemTransform->Position();
      EXPECT_NEAR(ready.x + 1.2f * k, at.x, 1e-3f) << "place " << k;
      EXPECT_NEAR(ready.z, at.z, 1e-3f) << "place " << k;
    }
    Session().PlayerHitDeliveryArea();
    Frames(1);
  }
}

TEST_F(ScoringTest, ADropRightAfterAPickupStillTopsUpTheConveyor) {
  while (Session().level < 7) FinishLevel();
  ASSERT_EQ(6u, Session().deliveryItems.size());
  // A drone at full speed can reach a drop point before the conveyor moves up.
  Session().PlayerHitPickupArea();
  Frames(1);
  // The drop lowers the number to go from 7 to 6 before the refill; a refill that went by the new
  // number alone would leave 5 waiting.
  Session().PlayerHitDeliveryArea();
  Seconds(0.5);
  EXPECT_EQ(6u, Session().deliveryItems.size()) << "six still to go, all of them waiting";
  EXPECT_EQ(6, Session().deliveryItemsRemaining);
}

INSTANTIATE_TEST_SUITE_P(Levels, ConveyorTest,
                         ::testing::Values(ConveyorCase{1, {0}}, ConveyorCase{6, {5, 4, 3}},
                                           ConveyorCase{9, {6, 6, 6, 5, 4}}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

}  // namespace
}  // namespace vel::test
