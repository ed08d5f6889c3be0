/*
 * Measures pickups and delivery items against the space the game gives them: hover height and lane
 * depth for pickups, a conveyor place for items. Models are built by kind, and their bounds are
 * taken in world space from the whole object tree. Colours and mesh addresses then show that kinds
 * and variants can be told apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MeshChecks.h"
#include "art/ModelColors.h"
#include "art/models/DeliveryItemModels.h"
#include "art/models/ModelSizes.h"
#include "art/models/PickupModels.h"

namespace vel::models {
namespace {

using ModelTest = test::ModelTest;

class PickupTest : public ModelTest, public ::testing::WithParamInterface<INGAME_OBJECT> {};

// At rest a pickup floats above the lane at a height the courier runs into.
TEST_P(PickupTest, FloatsAboveTheLaneOnItsHoverPivot) {
  const PickupModel pickup = BuildPickup(GetParam());
  ASSERT_NE(pickup.model, pickup.root);
  EXPECT_TRUE(pickup.model->transform.IsChildOf(pickup.root->transform));
  // The model has no offset of its own, so the hover height checked next must come from a
  // transform above it. Animation can then set the model's local position without losing that
  // height.
  EXPECT_EQ(pickup.model->transform.localPosition, glm::vec3(0.0f));
  EXPECT_NEAR(pickup.model->transform.Position().y, PICKUP_HOVER_HEIGHT, 1e-5f);
  const test::Bounds bounds = test::WorldBoundsOf(*pickup.root);
  EXPECT_GT(bounds.min.y, 0.0f);
  EXPECT_LT(bounds.max.y, 1.6f);
  // The larger of width and depth is used because a pickup turning about y can bring either one
  // across the row.
  EXPECT_LT(std::max(bounds.Size().x, bounds.Size().z), ROW_DEPTH * 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, PickupTest,
    ::testing::Values(INGAME_OBJECT::COLLECTIBLE_COIN, INGAME_OBJECT::COLLECTIBLE_SUPERMODE,
                      INGAME_OBJECT::COLLECTIBLE_DRONE, INGAME_OBJECT::COLLECTIBLE_DOUBLEPOINTS),
    [](const ::testing::TestParamInfo<INGAME_OBJECT>& named) { return std::string(Name(named.param)); });

// The coin lies flat in its model; the game's idle pose stands it up facing the street.
TEST_F(ModelTest, CoinStandsUpFacingTheStreetInItsIdlePose) {
  const PickupModel coin = BuildPickup(INGAME_OBJECT::COLLECTIBLE_COIN);
  // Lying flat, the coin has its diameter along x and its thickness along y.
  const test::Bounds flat = test::WorldBoundsOf(*coin.model);
  EXPECT_NEAR(flat.Size().x, COIN_RADIUS * 2.0f, 0.02f);
  EXPECT_LT(flat.Size().y, 0.25f);
  // A quarter turn about x moves the thickness from y to z and the diameter into y. The small lift
  // is part of the same pose, and the last check needs both to hold the lower rim above the
  // ground.
  coin.model->transform.SetLocalEulerAngles({90, 0, 0});
  coin.model->transform.localPosition = {0, 0.1f, 0};
  const test::Bounds upright = test::WorldBoundsOf(*coin.model);
  EXPECT_NEAR(upright.Size().y, COIN_RADIUS * 2.0f, 0.02f);
  EXPECT_LT(upright.Size().z, 0.25f);
  EXPECT_GT(upright.min.y, 0.0f);
}

TEST_F(ModelTest, PickupKindsHaveTheirOwnColours) {
  const auto colorOf = [](INGAME_OBJECT kind) {
    return test::DominantColor(*test::MeshesOf(*BuildPickup(kind).model).front().mesh);
  };
  const glm::vec3 coin = colorOf(INGAME_OBJECT::COLLECTIBLE_COIN);
  const glm::vec3 power = colorOf(INGAME_OBJECT::COLLECTIBLE_SUPERMODE);
  const glm::vec3 drone = colorOf(INGAME_OBJECT::COLLECTIBLE_DRONE);
  // Distance in RGB space: reds of 1.0 and 0.8 are only 0.2 apart and would fail.
  EXPECT_GT(glm::length(coin - power), 0.3f);
  EXPECT_GT(glm::length(coin - drone), 0.3f);
  EXPECT_GT(glm::length(power - drone), 0.3f);
}

struct ItemCase {
  INGAME_OBJECT kind;
  // A lower bound only, so adding looks to a kind does not break the test.
  std::size_t minimumVariants;
};

class DeliveryItemTest : public ModelTest, public ::testing::WithParamInterface<ItemCase> {};

// Every look stands on its own bottom centre and fits one conveyor place and the holder.
TEST_P(DeliveryItemTest, VariantsFitAConveyorPlace) {
  const DeliveryItemModel item = BuildDeliveryItem(GetParam().kind);
  EXPECT_GE(item.variants.size(), GetParam().minimumVariants);
  std::set<const Mesh*> looks;
  for (SceneObject* variant : item.variants) {
    EXPECT_EQ(variant->transform.Parent(), &item.root->transform);
    EXPECT_EQ(variant->transform.localPosition, glm::vec3(0.0f));
    const test::Bounds bounds = test::WorldBoundsOf(*variant);
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.01f) << variant->name;
    EXPECT_LE(bounds.max.y, DELIVERY_ITEM_MAX_HEIGHT) << variant->name;
    EXPECT_LE(bounds.Size().x, DELIVERY_ITEM_MAX_FOOTPRINT) << variant->name;
    EXPECT_LE(bounds.Size().z, DELIVERY_ITEM_MAX_FOOTPRINT) << variant->name;
    // Half of min plus max is the centre: an item from -0.3 to 0.4 is off by 0.05 and passes. An
    // ear or a handle may therefore stick out a little on one side.
    EXPECT_LT(std::abs(bounds.min.x + bounds.max.x) * 0.5f, 0.1f) << variant->name;
    EXPECT_LT(std::abs(bounds.min.z + bounds.max.z) * 0.5f, 0.1f) << variant->name;
    looks.insert(test::MeshesOf(*variant).front().mesh);
  }
  // The set drops repeated addresses, so equal counts mean that no two variants share their first
  // mesh.
  EXPECT_EQ(looks.size(), item.variants.size());
}

INSTANTIATE_TEST_SUITE_P(Items, DeliveryItemTest,
                         ::testing::Values(ItemCase{INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES, 3},
                                           ItemCase{INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD, 3},
                                           ItemCase{INGAME_OBJECT::DELIVERY_ITEM_DOGS, 3}),
                         [](const ::testing::TestParamInfo<ItemCase>& named) {
                           return std::string(Name(named.param.kind));
                         });

// The conveyor carries dogs towards -x: each one looks where it is going.
TEST_F(ModelTest, DogsLookTowardsMinusX) {
  const DeliveryItemModel dogs = BuildDeliveryItem(INGAME_OBJECT::DELIVERY_ITEM_DOGS);
  std::set<std::tuple<float, float, float>> coats;
  for (SceneObject* dog : dogs.variants) {
    const test::Bounds body = test::WorldBoundsOf(*dog);
    const test::Bounds nose = test::BoundsOfColor(*dog, model_colors::DOG_NOSE);
    ASSERT_FALSE(nose.Empty()) << dog->name;
    // The foremost point of the nose must lie within 0.02 of the dog's lowest x, so nothing else
    // may reach further ahead than that.
    EXPECT_LT(nose.min.x, body.min.x + 0.02f) << dog->name;
    const glm::vec3 coat = test::DominantColor(*test::MeshesOf(*dog).front().mesh);
    // Stored as a tuple because a set needs an ordering, which glm vectors do not provide. Coats
    // count as different on any exact difference.
    coats.insert({coat.r, coat.g, coat.b});
  }
  EXPECT_EQ(coats.size(), dogs.variants.size());
}

}  // namespace
}  // namespace vel::models
