/*
 * Builds each kind of car and measures its mesh to check facing, footing, size and how far the
 * kinds differ. CarTest runs its two checks on every entry of CARS, while the last test compares
 * the kinds with one another. Lights are found by their colour, so the checks rely on the builder
 * using the shared colour constants.
 */
#include "art/models/VehicleModels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "MeshChecks.h"
#include "art/ModelColors.h"
#include "art/models/ModelSizes.h"

namespace vel::models {
namespace {

using ModelTest = test::ModelTest;

constexpr std::array<INGAME_OBJECT, 4> CARS{INGAME_OBJECT::CAR_GREEN, INGAME_OBJECT::CAR_RED,
                                            INGAME_OBJECT::CAR_WHITE, INGAME_OBJECT::CAR_TAXI};

class CarTest : public ModelTest, public ::testing::WithParamInterface<INGAME_OBJECT> {};

// The game turns a car so its +x points along its travel: the bonnet must be there.
TEST_P(CarTest, FacesPlusXWithLightsFrontAndBack) {
  SceneObject& car = BuildCar(GetParam());
  const test::Bounds body = test::WorldBoundsOf(car);
  const test::Bounds head = test::BoundsOfColor(car, model_colors::HEADLIGHT);
  const test::Bounds tail = test::BoundsOfColor(car, model_colors::TAILLIGHT);
  // Both lights must be found first, as the bounds of nothing have no meaningful edges to compare.
  ASSERT_FALSE(head.Empty());
  ASSERT_FALSE(tail.Empty());
  // Using head.min means the whole of the headlights lies within 0.2 of the front end. Any other
  // part in the same colour would widen these bounds and fail the test.
  EXPECT_GT(head.min.x, body.max.x - 0.2f);
  EXPECT_LT(tail.max.x, body.min.x + 0.2f);
}

// A car stands on the lane's centre line and fits inside its lane.
TEST_P(CarTest, StandsOnItsPivotInsideTheLane) {
  SceneObject& car = BuildCar(GetParam());
  const test::Bounds body = test::WorldBoundsOf(car);
  EXPECT_NEAR(body.min.y, 0.0f, 0.01f);
  // This is the midpoint along x: a body from -1.9 to 2.1 is off by 0.1 and passes.
  EXPECT_LT(std::abs(body.min.x + body.max.x) * 0.5f, 0.25f);
  // The sum is not halved, so the centre may be off by at most 0.01 across the lane.
  EXPECT_NEAR(body.min.z + body.max.z, 0.0f, 0.02f);
  EXPECT_GT(body.Size().x, body.Size().z * 1.5f);
  EXPECT_LT(body.Size().z, ROW_DEPTH * 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarTest, ::testing::ValuesIn(CARS),
                         [](const ::testing::TestParamInfo<INGAME_OBJECT>& named) {
                           return std::string(Name(named.param));
                         });

// The four kinds are told apart at a glance: by colour and by silhouette.
TEST_F(ModelTest, CarKindsDifferInColourAndShape) {
  for (std::size_t i = 0; i < CARS.size(); ++i) {
    // Starting at i + 1 visits each of the six pairs once and never compares a car with itself.
    for (std::size_t j = i + 1; j < CARS.size(); ++j) {
      SceneObject& a = BuildCar(CARS[i]);
      SceneObject& b = BuildCar(CARS[j]);
      const glm::vec3 colorA = test::DominantColor(*test::MeshesOf(a).front().mesh);
      const glm::vec3 colorB = test::DominantColor(*test::MeshesOf(b).front().mesh);
      EXPECT_GT(glm::length(colorA - colorB), 0.25f) << Name(CARS[i]) << " vs " << Name(CARS[j]);
      const glm::vec3 sizeA = test::WorldBoundsOf(a).Size(), sizeB = test::WorldBoundsOf(b).Size();
      const glm::vec3 d = glm::abs(sizeA - sizeB);
      // One axis that differs by more than 0.1 is enough for a different silhouette.
      EXPECT_GT(std::max({d.x, d.y, d.z}), 0.1f) << Name(CARS[i]) << " vs " << Name(CARS[j]);
    }
  }
}

}  // namespace
}  // namespace vel::models
