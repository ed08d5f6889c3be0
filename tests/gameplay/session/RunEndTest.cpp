/*
 * Tests how a run ends, what keeps it from ending and how it is continued, on a whole headless
 * game. The fixture listens to the session's events and starts a run; tests then report hits
 * straight to the session, without steering the courier into anything, and step frames while the
 * animation plays. A fatal hit raises the ending event at once, the pause for a continue when the
 * body has come down, and the menu later still; the recorded times check that order. The last
 * tests cover pickups and the reuse of objects over many levels.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RunFixture.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/items/DeliveryItemObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace vel::test {
namespace {

class RunEndTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // The listeners are registered under this, the key by which TearDown removes them. They are in
    // place before the run starts and gone before the game is destroyed, because they write into
    // this fixture's fields.
    GameManager::OnGameEnding.Add(this, [this] { endingAt = Time::time; });
    GameManager::OnGamePausedForContinue.Add(this, [this](const RunResult&) { pausedAt = Time::time; });
    GameManager::OnGameContinued.Add(this, [this] { ++continued; });
    StartRun();
  }
  void TearDown() override {
    GameManager::OnGameEnding.Remove(this);
    GameManager::OnGamePausedForContinue.Remove(this);
    GameManager::OnGameContinued.Remove(this);
    RunFixture::TearDown();
  }
  // Shared by both kinds of fatal hit. A failed ASSERT in here leaves only this helper; the
  // calling test goes on.
  void ExpectRunStopped() {
    EXPECT_FALSE(Player().playing);
    EXPECT_FALSE(Player().firstTapDone);
    ASSERT_NE(nullptr, Player().courierRing);
    EXPECT_FALSE(Player().courierRing->ActiveSelf()) << "the crash throws the courier off its ring";
    EXPECT_FALSE(Player().playerGroupCollider->Enabled()) << "no further hits";
    EXPECT_FALSE(Session().TapsEnabled());
  }
  // The first level of this run whose street has a river.
  SceneObject& GoToRiverLevel() {
    while (!AnyRiver() && Session().level < 12) FinishLevel();
    // The first tap sets firstTapDone, so finding it false after a hit shows that the end of the
    // run cleared it.
    Tap();
    StreetObject* river = AnyRiver();
    EXPECT_NE(nullptr, river);
    return river->bridgeFallCollider->Object();
  }
  // A run starts at level 1, so two finished levels lead to level 3; the tap then sets the courier
  // going.
  void GoToLevel3() {
    FinishLevel();
    FinishLevel();
    Tap();
  }
  // Empty until the event is raised, which lets a test tell "never happened" from any time value.
  std::optional<double> endingAt, pausedAt;
  int continued = 0;
};

TEST_F(RunEndTest, ACarEndsTheRunWithTheCrashAnimationAndThenTheGameEnd) {
  Tap();
  Frames(20);
  CarObject* car = AnyCar();
  ASSERT_NE(nullptr, car);
  const double hitAt = Time::time;
  // Time::time moves only with a frame, so the equal times below mean that the event is raised
  // inside this very call.
  Session().PlayerHitDanger(car->Object());
  ASSERT_TRUE(endingAt.has_value());
  EXPECT_DOUBLE_EQ(hitAt, *endingAt) << "raised before the animation";
  ExpectRunStopped();

  Seconds(0.25);
  EXPECT_NEAR(10.0f, Player().playerGroup->localPosition.y, 0.3f) << "the body is thrown up";
  EXPECT_FALSE(pausedAt.has_value());
  ASSERT_TRUE(RunUntil([this] { return pausedAt.has_value(); }, 1));
  EXPECT_NEAR(0.5, *pausedAt - hitAt, 0.03) << "paused for the continue when the body is down";
  EXPECT_NEAR(0.0f, Player().playerGroup->localPosition.y, 1e-3f);
  const glm::vec3 root = Player().playerObjectTransform->Position();
  EXPECT_NEAR(2.0f, root.z, 1e-3f);
  EXPECT_NEAR(0.0f, root.x, 1e-3f);
  SceneObject& smoke = Session().fxSmoke->Object();
  EXPECT_TRUE(smoke.ActiveSelf());
  const glm::vec3 model = Player().playerModelGroup->Position();
  EXPECT_NEAR(model.x, smoke.transform.Position().x, 0.05f);
  EXPECT_NEAR(model.z, smoke.transform.Position().z, 0.05f);

  // Counted from the pause at about 0.5 s: some 1.9 s after the hit the state is still PLAYING,
  // and at 2.1 s the menu is up, which brackets the 1.5 s wait. A new save cannot pay for a
  // continue, so the game-end menu comes and not the continue menu.
  Seconds(1.4);
  EXPECT_EQ(GAMESTATE::PLAYING, State()) << "the game end waits 1.5 s";
  Seconds(0.2);
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
}

TEST_F(RunEndTest, ASunkBridgeDropsTheCourierIntoTheRiver) {
  SceneObject& bridge = GoToRiverLevel();
  const double hitAt = Time::time;
  Session().PlayerHitFallCollider(bridge);
  ASSERT_TRUE(endingAt.has_value());
  ExpectRunStopped();
  ASSERT_TRUE(RunUntil([this] { return pausedAt.has_value(); }, 1));
  // The fall takes half as long as the throw by a car, 0.25 s against 0.5 s, and ends in a splash
  // where the car crash ends in smoke.
  EXPECT_NEAR(0.25, *pausedAt - hitAt, 0.03);
  EXPECT_NEAR(-1.95f, Player().playerGroup->localPosition.y, 1e-3f) << "sunk";
  EXPECT_TRUE(Session().fxSplash->Object().ActiveSelf());
  EXPECT_FALSE(Session().fxSmoke->Object().ActiveSelf());
}

struct ShieldCase {
  const char* name;
  POWERUP powerup;
  bool river;
};

class ShieldTest : public RunEndTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldTest, APowerupIgnoresTheHit) {
  const ShieldCase c = GetParam();
  SceneObject& bridge = GoToRiverLevel();
  Player().ActivatePowerup(c.powerup);
  // Read after the power-up has started, so that only the hit itself could change it.
  const std::int64_t score = Session().score;
  if (c.river) {
    Session().PlayerHitFallCollider(bridge);
  } else {
    CarObject* car = AnyCar();
    ASSERT_NE(nullptr, car);
    Session().PlayerHitDanger(car->Object());
    EXPECT_TRUE(car->active);
  }
  EXPECT_FALSE(endingAt.has_value());
  EXPECT_TRUE(Player().playing);
  EXPECT_EQ(score, Session().score);
}

// The super power against a car has no row here: that hit smashes the car, while the test body
// expects the car to stay active.
INSTANTIATE_TEST_SUITE_P(Hits, ShieldTest,
                         ::testing::Values(ShieldCase{"DroneOverCar", POWERUP::DRONE, false},
                                           ShieldCase{"DroneOverRiver", POWERUP::DRONE, true},
                                           ShieldCase{"SuperPowerOverRiver", POWERUP::SUPER_POWER, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RunEndTest, ARiverOutsideTheGameIsIgnored) {
  SceneObject& bridge = GoToRiverLevel();
  // Only the state is changed, with no pause menu involved, so it is the state alone that makes
  // the session ignore the hit.
  GameState::Set(GAMESTATE::PAUSED);
  Session().PlayerHitFallCollider(bridge);
  EXPECT_FALSE(endingAt.has_value());
  GameState::Set(GAMESTATE::PLAYING);
}

TEST_F(RunEndTest, ContinuingPutsTheCourierBackOnTheSameStreetAndRefillsAConveyorThatLostItsItem) {
  GoToLevel3();
  Session().PlayerHitPickupArea();
  Frames(1);
  ASSERT_TRUE(Session().playerHasDeliveryItem);
  // Everything the continue must keep or replace is noted before the crash. The held pointer stays
  // usable afterwards because items return to a pool and are not destroyed.
  DeliveryItemObject* held = Session().activeDeliveryItemObject;
  const INGAME_OBJECT kind = Session().activeDeliveryObjectIngameObject;
  const std::vector<INGAME_OBJECT> street = Session().streetObjects;
  const std::vector<StreetObject*> rows = Rows();
  const int remaining = Session().deliveryItemsRemaining;
  const std::int64_t score = Session().score;

  Session().PlayerHitDanger(AnyCar()->Object());
  EXPECT_EQ(nullptr, held->GetTransform().Parent()) << "the item is flung off the courier";
  EXPECT_TRUE(Session().playerHasDeliveryItem) << "and still counts as held";
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 3));
  const glm::vec3 flungTo = held->GetTransform().Position();
  EXPECT_NEAR(0.0f, flungTo.x, 1e-3f);
  EXPECT_NEAR(Session().deliveryItemReadyPosition->Position().z, flungTo.z, 1e-3f);

  // The test takes the menu's place: it names the kind of continue and calls ContinueGame itself.
  // No frame runs until the half-second wait below, so the event, the return of the flung item and
  // the refill must all happen within that call.
  Session().gameContinue = GAME_CONTINUE::WITH_SOFT_CURRENCY;
  Session().ContinueGame();
  EXPECT_EQ(GAMESTATE::PLAYING_CONTINUE, State());
  EXPECT_EQ(1, continued);
  EXPECT_FALSE(held->Object().ActiveSelf()) << "the flung item went back to its pool";
  EXPECT_FALSE(Session().playerHasDeliveryItem);
  // At most six items wait on the conveyor: with 3 still to deliver it holds 3, with 8 it holds 6.
  // All are of the kind that was lost.
  ASSERT_EQ(static_cast<std::size_t>(std::min(remaining, 6)), Session().deliveryItems.size());
  for (DeliveryItemObject* item : Session().deliveryItems) EXPECT_EQ(kind, item->ingameObject);
  EXPECT_EQ(street, Session().streetObjects);
  // Rows are compared by pointer, so the same objects must stand in the same order; a rebuilt
  // street with an equal layout would not be enough.
  EXPECT_EQ(rows, Rows());
  EXPECT_EQ(remaining, Session().deliveryItemsRemaining);
  EXPECT_EQ(score, Session().score);
  EXPECT_EQ(3, Session().level);

  EXPECT_FLOAT_EQ(4.0f, PlayerZ());
  EXPECT_TRUE(Player().playing);
  EXPECT_FALSE(Player().firstTapDone);
  EXPECT_TRUE(Player().courierRing->ActiveSelf()) << "back under the courier";
  Seconds(0.5);
  EXPECT_FLOAT_EQ(4.0f, PlayerZ()) << "waits for a tap";
  Tap();
  Frames(5);
  EXPECT_LT(PlayerZ(), 4.0f);
  EXPECT_EQ(GAME_CONTINUE::WITH_SOFT_CURRENCY, Session().gameContinue);
}

TEST_F(RunEndTest, ContinuingWithoutAHeldItemKeepsTheConveyor) {
  GoToLevel3();
  // Also compared by pointer: nothing was picked up, so the very same items must still be waiting
  // in the same order.
  const std::vector<DeliveryItemObject*> conveyor = Session().deliveryItems;
  Session().PlayerHitDanger(AnyCar()->Object());
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 3));
  Session().ContinueGame();
  EXPECT_EQ(conveyor, Session().deliveryItems);
}

TEST_F(RunEndTest, CoinsAndPowerupPickupsAreConsumed) {
  StreetObject* lane = LastLane();
  ASSERT_NE(nullptr, lane);
  CollectibleObject* coin = lane->CreateCollectible(INGAME_OBJECT::COLLECTIBLE_COIN);
  ASSERT_NE(nullptr, coin);
  const int coinsBefore = DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS);
  Session().PlayerHitCollectible(coin->Object());
  EXPECT_FALSE(coin->Object().ActiveSelf());
  EXPECT_EQ(coinsBefore + 2, DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS))
      << "a coin counts double, in the wallet before its flying coins land";

  CollectibleObject* fire = lane->CreateCollectible(INGAME_OBJECT::COLLECTIBLE_SUPERMODE);
  CollectibleObject* drone = lane->CreateCollectible(INGAME_OBJECT::COLLECTIBLE_DRONE);
  ASSERT_TRUE(fire && drone);
  // The super power has to come first. No frame passes before the drone is hit, so that pickup
  // meets a running power-up: it vanishes from the lane but leaves powerUp as it was.
  Session().PlayerHitCollectible(fire->Object());
  EXPECT_EQ(POWERUP::SUPER_POWER, Player().powerUp);
  Session().PlayerHitCollectible(drone->Object());
  EXPECT_FALSE(drone->Object().ActiveSelf()) << "consumed";
  EXPECT_EQ(POWERUP::SUPER_POWER, Player().powerUp) << "without effect";
}

TEST_F(RunEndTest, PlayingTenLevelsCreatesAndDestroysNoObject) {
  std::size_t destroyed = 0;
  World::OnObjectDestroyed.Add(this, [&destroyed](SceneObject&) { ++destroyed; });
  // The baseline is taken with the run already playing, so whatever booting and the first street
  // created is left out. From here on, a single object created or destroyed in ten levels fails
  // the test.
  const std::size_t created = World::CreatedCount();
  // Traffic, pickups, power-ups, cars smashed by the super power, deliveries and new streets, level
  // after level; the courier waits on the pavement where nothing can hit it.
  for (int level = 1; level <= 10; ++level) {
    // An ASSERT that fails inside FinishLevel leaves only FinishLevel, so this check is what stops
    // the loop when a level did not advance.
    ASSERT_EQ(level, Session().level);
    Player().ActivatePowerup(level % 2 ? POWERUP::SUPER_POWER : POWERUP::DRONE);
    // Asks for the power-up that is really running, not for the level's parity: activating one
    // while another is still active changes nothing.
    if (Player().powerUp == POWERUP::SUPER_POWER) {
      if (CarObject* car = AnyCar()) Session().PlayerHitDanger(car->Object());
    }
    Seconds(1.5);
    FinishLevel();
  }
  World::OnObjectDestroyed.Remove(this);
  EXPECT_EQ(created, World::CreatedCount());
  EXPECT_EQ(0u, destroyed);
}

}  // namespace
}  // namespace vel::test
