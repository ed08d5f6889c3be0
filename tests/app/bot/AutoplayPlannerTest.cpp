/*
 * Checks when the bot decides to tap, using hand-made couriers, cars and rivers instead of a
 * running game. A table pairs single situations with the expected answer, a second test compares
 * look-ahead times with and without protection, and the last sweeps a courier along a long street
 * to show that filtering cars by reach changes no answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/bot/AutoplayPlanner.h"

namespace vel {
namespace {

// A courier on a level-1 street, running down from z = 0.
SeenCourier Courier(float z = 0.0f, int direction = -1, bool running = true) {
  SeenCourier c{};
  c.z = z;
  c.backDepth = c.frontDepth = 0.35f;
  c.halfWidth = 0.45f;
  c.direction = direction;
  c.speed = 9.0f;
  c.limitUp = 4.0f;
  c.limitDown = -14.0f;
  c.running = running;
  return c;
}

// A car in the lane from z = -7.5 to -10, its front at x, driving towards the courier's path.
SeenCar CarAt(float x, float speed) {
  // A car at positive x moves towards negative x and the others the opposite way: x = 2 with speed
  // 7 gives a box from 1 to 3 moving at -7.
  const float sign = x > 0 ? -1.0f : 1.0f;
  return {x - 1.0f, x + 1.0f, -9.5f, -8.0f, sign * speed};
}

struct TapCase {
  const char* name;
  SeenCourier courier;
  // A direction in the same sense as the courier's own, with 0 for no preference: 1 makes a
  // courier running down a clear street turn round.
  int wanted;
  std::vector<SeenCar> cars;
  std::vector<SeenRiver> rivers;
  bool tap;
};

class AutoplayPlannerTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(AutoplayPlannerTest, TapsOnlyWhenTurningIsSaferOrWanted) {
  const TapCase& c = GetParam();
  EXPECT_EQ(c.tap, AutoplayPlanner::ShouldTap(c.courier, c.wanted, c.cars, c.rivers));
}

// In the case at z = -6.8 the courier's leading edge is at -7.15, 0.85 short of the car's box, and
// gets there in about 0.09 at speed 9. By then the car's near edge has come from 1 to about 0.34,
// inside the half width of 0.45, so they would meet. In the case at -2.9 only 0.35 lies between
// the courier's rear and the car behind it. The names become test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Street, AutoplayPlannerTest,
    ::testing::Values(
        TapCase{"ClearStreetKeepsRunning", Courier(), 0, {}, {}, false},
        TapCase{"CarAboutToCrossTheLaneAheadTurnsBack", Courier(-6.8f), 0, {CarAt(2.0f, 7.0f)}, {}, true},
        TapCase{"CarFurtherAheadLeavesTimeToTurnLater", Courier(-3.0f), 0, {CarAt(4.0f, 7.0f)}, {}, false},
        TapCase{"CarThatHasPassedIsIgnored", Courier(-5.0f), 0, {CarAt(-6.0f, 7.0f)}, {}, false},
        TapCase{"TurnsTowardsWhereItWantsToGoWhenSafe", Courier(-3.0f), 1, {}, {}, true},
        TapCase{"DoesNotTurnIntoACarJustBehind",
                Courier(-2.9f),
                1,
                {{-1.0f, 1.0f, -2.2f, -0.3f, 0.0f}},
                {},
                false},
        TapCase{"SinkingBridgeAheadTurnsBack", Courier(-6.9f), 0, {}, {{-9.5f, -8.0f, 3.0f}}, true},
        TapCase{"RaisedBridgeIsCrossed", Courier(-5.0f), 0, {}, {{-9.5f, -8.0f, 0.0f}}, false},
        TapCase{"WaitsOnThePavementWhileTheFirstLaneIsBusy",
                Courier(4.0f, -1, false),
                0,
                {{-0.5f, 1.5f, -2.2f, -0.3f, 0.5f}},
                {},
                false},
        TapCase{"StartsWhenTheWayIsClear", Courier(4.0f, -1, false), 0, {CarAt(-15.0f, 4.0f)}, {}, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AutoplayPlannerTimeTest, APowerupMakesCarsAndRiversHarmless) {
  SeenCourier shielded = Courier(-5.0f);
  shielded.safeFromCars = shielded.safeFromRivers = true;
  const std::vector<SeenCar> cars{CarAt(2.0f, 7.0f)};
  const std::vector<SeenRiver> rivers{{-9.5f, -8.0f, 3.2f}};
  // With no hit in the look-ahead the time is at least HORIZON. The unprotected courier at the
  // same spot must fall below it, which shows that the obstacles do lie in the way.
  EXPECT_GE(AutoplayPlanner::TimeToHit(shielded, -1, -1, cars, rivers), AutoplayPlanner::HORIZON);
  EXPECT_LT(AutoplayPlanner::TimeToHit(Courier(-5.0f), -1, -1, cars, rivers), AutoplayPlanner::HORIZON);
}

// Cars out of reach are dropped before planning; every decision and every
// look-ahead must come out the same as with the whole street in view.
TEST(AutoplayPlannerReachTest, CarsOutOfReachChangeNoDecision) {
  // Forty lanes of four cars, from z = 0 down to -97.5. Neighbouring lanes drive opposite ways,
  // and a shift of 0 to 4 varies where the gaps are.
  std::vector<SeenCar> street;
  for (int lane = 0; lane < 40; ++lane) {
    const float z = -2.5f * static_cast<float>(lane);
    for (int car = 0; car < 4; ++car) {
      const float x = -20.0f + 11.0f * static_cast<float>(car) + static_cast<float>(lane % 5);
      street.push_back({x - 1.0f, x + 1.0f, z - 2.0f, z - 0.5f, lane % 2 ? 6.0f : -7.0f});
    }
  }
  const std::vector<SeenRiver> rivers;
  int dropped = 0;
  for (float z = -90.0f; z <= 4.0f; z += 0.7f) {
    for (int direction : {-1, 1}) {
      for (bool running : {false, true}) {
        SeenCourier courier = Courier(z, direction, running);
        // With the helper's limit of -14 most of the sweep would start beyond the end of the
        // street.
        courier.limitDown = -100.0f;
        std::vector<SeenCar> near;
        for (const SeenCar& car : street) {
          if (AutoplayPlanner::InReach(courier, car.minZ, car.maxZ)) near.push_back(car);
        }
        dropped += static_cast<int>(street.size() - near.size());
        for (int wanted : {-1, 0, 1}) {
          ASSERT_EQ(AutoplayPlanner::ShouldTap(courier, wanted, street, rivers),
                    AutoplayPlanner::ShouldTap(courier, wanted, near, rivers))
              << "z " << z << " direction " << direction << " wanted " << wanted;
        }
        ASSERT_EQ(AutoplayPlanner::BestTimeToHit(courier, direction, street, rivers),
                  AutoplayPlanner::BestTimeToHit(courier, direction, near, rivers))
            << "z " << z;
      }
    }
  }
  // Had no car been dropped, both lists would be the same and the comparisons above would prove
  // nothing.
  EXPECT_GT(dropped, 0) << "the street reaches well beyond the look-ahead";
}

}  // namespace
}  // namespace vel
