/*
 * Checks the courier, drone, flame and burst models for the positions and directions that
 * animating them relies on: where limbs hinge, where propellers spin, and which way burst parts
 * can fly. A test builds its model afresh, then reads world bounds or local transforms from the
 * object tree. The fixture resets the shared world before and after, so builder results must not
 * be kept from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "MeshChecks.h"
#include "art/ModelColors.h"
#include "art/models/CourierModels.h"
#include "art/models/EffectModels.h"
#include "art/models/ModelSizes.h"

namespace vel::models {
namespace {

using ModelTest = test::ModelTest;

TEST_F(ModelTest, CourierStandsOnItsFeetFacingMinusZ) {
  const CourierModel courier = BuildCourier();
  const test::Bounds body = test::WorldBoundsOf(*courier.root);
  EXPECT_NEAR(body.min.y, 0.0f, 0.01f);
  EXPECT_NEAR(body.max.y, COURIER_HEIGHT, 0.05f);
  EXPECT_LT(body.max.y, ITEM_HOLDER_POSITION.y) << "the held item would sink into the cap";
  const test::Bounds eyes = test::BoundsOfColor(*courier.root, model_colors::EYE);
  // Empty bounds start with min at the largest float and max at the lowest, so both checks below
  // would pass if no vertex had the eye colour.
  ASSERT_FALSE(eyes.Empty());
  EXPECT_LT(eyes.max.z, -0.1f);
  EXPECT_GT(eyes.min.y, 1.0f);
}

struct LimbCase {
  std::string name;
  // A pointer to member names the limb without needing a courier, since the cases are made before
  // any model is built.
  SceneObject* CourierModel::*limb;
  float pivotHeight;
};

class CourierLimbTest : public ModelTest, public ::testing::WithParamInterface<LimbCase> {};

// Limbs hinge where a body bends, and a positive turn about x swings them forwards.
TEST_P(CourierLimbTest, HingesAtItsJointAndSwingsForwards) {
  const CourierModel courier = BuildCourier();
  SceneObject* limb = courier.*(GetParam().limb);
  ASSERT_NE(limb, nullptr);
  EXPECT_EQ(limb->transform.Parent(), &courier.root->transform);
  EXPECT_NEAR(limb->transform.localPosition.y, GetParam().pivotHeight, 1e-5f);
  const test::Bounds hanging = test::WorldBoundsOf(*limb);
  // The whole limb must hang below its hinge, or the turn would push its upper end backwards.
  EXPECT_LE(hanging.max.y, GetParam().pivotHeight + 0.01f);
  // A point hanging a length L below the pivot moves to about 0.77 L below it and 0.64 L towards
  // -z, so the limb both reaches forwards and lifts.
  limb->transform.SetLocalEulerAngles({40, 0, 0});
  const test::Bounds swung = test::WorldBoundsOf(*limb);
  EXPECT_LT(swung.min.z, hanging.min.z - 0.1f);
  EXPECT_GT(swung.min.y, hanging.min.y + 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Limbs, CourierLimbTest,
    ::testing::Values(LimbCase{"left_leg", &CourierModel::leftLeg, COURIER_HIP_HEIGHT},
                      LimbCase{"right_leg", &CourierModel::rightLeg, COURIER_HIP_HEIGHT},
                      LimbCase{"left_arm", &CourierModel::leftArm, COURIER_SHOULDER_HEIGHT},
                      LimbCase{"right_arm", &CourierModel::rightArm, COURIER_SHOULDER_HEIGHT}),
    [](const ::testing::TestParamInfo<LimbCase>& named) { return named.param.name; });

// Propellers spin in place about their own y axis, in pairs across the diagonals.
TEST_F(ModelTest, DronePropellersSitOnTheMotorsInDiagonalPairs) {
  const DroneModel drone = BuildDrone();
  glm::vec3 at[DRONE_PROPELLER_COUNT];
  for (int i = 0; i < DRONE_PROPELLER_COUNT; ++i) {
    SceneObject* propeller = drone.propellers[i];
    ASSERT_NE(propeller, nullptr);
    EXPECT_EQ(propeller->transform.Parent(), &drone.root->transform);
    at[i] = propeller->transform.localPosition;
    EXPECT_GT(at[i].y, DRONE_BODY_HEIGHT);
    // Measured in the mesh's own space, without the object's transform. Min plus max is twice the
    // centre, so zero means that the blades turn on the spot instead of circling the motor.
    const test::Bounds blades = test::BoundsOf(*test::MeshesOf(*propeller).front().mesh);
    EXPECT_NEAR(blades.min.x + blades.max.x, 0.0f, 1e-4f);
    EXPECT_NEAR(blades.min.z + blades.max.z, 0.0f, 1e-4f);
  }
  // Indices 0 and 3 are opposite each other through the drone's centre, as are 1 and 2. Code that
  // picks spin directions by index depends on this order.
  EXPECT_NEAR(at[0].x, -at[3].x, 1e-5f);
  EXPECT_NEAR(at[0].z, -at[3].z, 1e-5f);
  EXPECT_NEAR(at[1].x, -at[2].x, 1e-5f);
  EXPECT_NEAR(at[1].z, -at[2].z, 1e-5f);
  // The grip hangs at the pivot, the frame clears the courier's cap when the game lifts both.
  const test::Bounds frame = test::BoundsOf(*test::MeshesOf(*drone.root).front().mesh);
  EXPECT_NEAR(frame.min.y, -0.03f, 0.02f);
}

TEST_F(ModelTest, FlameWrapsTheCourier) {
  const FlameModel flame = BuildFlame();
  const CourierModel courier = BuildCourier();
  // Neither model has a parent or is moved after building, so their world bounds can be compared
  // directly.
  const test::Bounds fire = test::WorldBoundsOf(*flame.root);
  const test::Bounds body = test::WorldBoundsOf(*courier.root);
  EXPECT_LT(fire.min.x, body.min.x);
  EXPECT_GT(fire.max.x, body.max.x);
  EXPECT_LT(fire.min.z, body.min.z);
  EXPECT_GT(fire.max.z, body.max.z);
  EXPECT_GT(fire.max.y, body.max.y);
  EXPECT_NEAR(fire.min.y, 0.0f, 0.05f);
  EXPECT_LT(flame.outer->GetComponent<MeshRenderer>()->tint.a, 1.0f);
  EXPECT_NE(flame.core->GetComponent<MeshRenderer>(), nullptr);
}

// A burst's parts fly out along their rest offsets, so none may sit on the pivot.
TEST_F(ModelTest, BurstPartsEachHaveAFlightDirection) {
  for (const BurstModel& burst : {BuildSmoke(), BuildSplash()}) {
    ASSERT_FALSE(burst.parts.empty()) << burst.root->name;
    for (SceneObject* part : burst.parts) {
      EXPECT_EQ(part->transform.Parent(), &burst.root->transform);
      EXPECT_NE(part->GetComponent<MeshRenderer>(), nullptr);
      // The ring is the one part allowed to rest on the pivot, and it is recognised by its exact
      // name.
      if (part->name == "Ring") continue;
      EXPECT_GT(glm::length(part->transform.localPosition), 0.1f) << part->name;
    }
  }
  const BurstModel splash = BuildSplash();
  // The ring's place at the front of the list is part of the contract, and the flatness check
  // below relies on it.
  EXPECT_EQ(splash.parts.front()->name, "Ring");
  EXPECT_LT(test::WorldBoundsOf(*splash.parts.front()).Size().y, 0.1f);
}

}  // namespace
}  // namespace vel::models
