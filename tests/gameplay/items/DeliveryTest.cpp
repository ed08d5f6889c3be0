/*
 * Follows a delivery item from the conveyor to the courier's holder, on to the drop point of a
 * pavement and back into its pool. The tests call the session's hit methods directly instead of
 * running the courier into the areas, then let frames pass for the hops. A pickup sets
 * activeDeliveryItemObject, and a drop needs it: the score and the remaining count change at once,
 * while the item is still on its way.
 */
#include <gtest/gtest.h>

#include "../session/RunFixture.h"
#include "gameplay/items/DeliveryItemObject.h"

namespace vel::test {
namespace {

class DeliveryTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    StartRun();
    // With four to go, one drop leaves three, so it does not complete the level in the middle of a
    // test.
    Session().deliveryItemsRemaining = 4;
  }
  void PutCourierAt(float z) { Player().playerObjectTransform->SetPosition({0, 0, z}); }
};

TEST_F(DeliveryTest, APickupWhileHoldingAndADropWithoutAnItemDoNothing) {
  Session().PlayerHitDeliveryArea();
  EXPECT_EQ(0, Session().score);
  EXPECT_EQ(4, Session().deliveryItemsRemaining);

  Session().PlayerHitPickupArea();
  DeliveryItemObject* held = Session().activeDeliveryItemObject;
  ASSERT_NE(nullptr, held);
  // Taken after the first pickup, so a second one that wrongly took another item would show as a
  // shorter conveyor.
  const std::size_t waiting = Session().deliveryItems.size();
  Session().PlayerHitPickupArea();
  EXPECT_EQ(held, Session().activeDeliveryItemObject);
  EXPECT_EQ(waiting, Session().deliveryItems.size());
  Frames(10);
  EXPECT_EQ(Player().deliveryItemGroup, held->GetTransform().Parent()) << "carried on the holder";
  // The position is relative to the holder, so it is near zero once the hop is over, wherever the
  // courier stands.
  const glm::vec3 onHolder = held->GetTransform().localPosition;
  EXPECT_NEAR(0.0f, glm::length(onHolder), 1e-3f) << "hopped to the holder's origin";
}

TEST_F(DeliveryTest, ADropRightAfterThePickupLeavesTheLookAtRest) {
  Session().PlayerHitPickupArea();
  DeliveryItemObject* item = Session().activeDeliveryItemObject;
  ASSERT_NE(nullptr, item);
  Frames(3);  // the pickup hop is still raising the look
  PutCourierAt(3.0f);
  Session().PlayerHitDeliveryArea();
  Frames(30);
  // The looks are judged only when the item has been put away. A height left over from the
  // interrupted pickup hop would still be there when the item is used again.
  ASSERT_FALSE(item->Object().ActiveSelf());
  for (const Transform* look : item->items) EXPECT_NEAR(0.0f, look->localPosition.y, 1e-4f);
}

struct DropCase {
  const char* name;
  float z;
};

class DropTest : public DeliveryTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, TheItemHopsToTheDropPointOfThePavementOnTheCouriersSideAndGoesBack) {
  const DropCase c = GetParam();
  Session().PlayerHitPickupArea();
  Frames(10);
  DeliveryItemObject* item = Session().activeDeliveryItemObject;
  PutCourierAt(c.z);
  // A courier above zero drops at the start pavement and one below zero at the end pavement. At
  // exactly zero neither is chosen, no truck bounces and the item goes to the world's origin.
  StreetObject* pavement = c.z > 0   ? Session().startPavementStreetObject
                           : c.z < 0 ? Session().endPavementStreetObject
                                     : nullptr;
  const glm::vec3 drop = pavement ? pavement->deliveryItemDeliveredPosition->Position() : glm::vec3(0.0f);
  Session().PlayerHitDeliveryArea();
  EXPECT_EQ(1, Session().score) << "counted";
  EXPECT_EQ(3, Session().deliveryItemsRemaining);
  EXPECT_FALSE(Session().playerHasDeliveryItem);
  if (pavement) {
    Frames(6);
    EXPECT_GT(pavement->deliveryTruck->transform.localScale.y, 1.2f) << "the truck bounces";
  }
  // With a pavement this is 11 frames after the drop, without one it is 5, since the truck check
  // is skipped. The item must be at the drop point in both cases.
  Frames(5);
  EXPECT_NEAR(drop.x, item->GetTransform().Position().x, 0.05f);
  EXPECT_NEAR(drop.z, item->GetTransform().Position().z, 0.05f);
  Frames(10);
  EXPECT_FALSE(item->Object().ActiveSelf()) << "back in its pool after the hop";
  if (pavement) {
    EXPECT_NEAR(1.0f, pavement->deliveryTruck->transform.localScale.y, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, DropTest,
                         ::testing::Values(DropCase{"Upper", 3.0f}, DropCase{"Lower", -12.0f},
                                           DropCase{"ExactlyAtZero", 0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DeliveryTest, EveryNewKindDiffersFromTheOneBefore) {
  // With three kinds drawn evenly, a picker that allowed repeats would pass 50 rounds with a
  // chance of (2/3)^50, about two in a billion.
  for (int i = 0; i < 50; ++i) {
    const INGAME_OBJECT before = Session().activeDeliveryObjectIngameObject;
    Session().SetRandomDeliveryObject();
    const INGAME_OBJECT now = Session().activeDeliveryObjectIngameObject;
    EXPECT_NE(before, now);
    EXPECT_TRUE(now == INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES ||
                now == INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD || now == INGAME_OBJECT::DELIVERY_ITEM_DOGS);
  }
}

TEST_F(DeliveryTest, AnItemShowsExactlyOneLookAtRest) {
  for (DeliveryItemObject* item : Session().deliveryItems) {
    int shown = 0;
    // The variants are children of the item and are switched on and off as objects; ShownItem must
    // then find the one that is on.
    for (Transform* variant : item->items) shown += variant->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(1, shown);
    ASSERT_NE(nullptr, item->ShownItem());
    EXPECT_NEAR(0.0f, glm::length(item->ShownItem()->localPosition), 1e-4f);
  }
}

}  // namespace
}  // namespace vel::test
