/*
 * Builds whole streets with GameManager::CreateStreet and reads back the rows that hang under the
 * street group: their kinds, their z, and what the game session remembers of them. Rows() includes
 * the start pavement at index 0, so row i of the street order is found at index i + 1. Tests that
 * build several streets raise a level-changed or game-ended event in between, which sends the rows
 * back to their pools and leaves the group empty for the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StreetFixture.h"
#include "pools/GameObjectPool.h"

namespace vel {
namespace {

using K = INGAME_OBJECT;

// With mid = 1, RowZ puts rows 0, 1 and 2 at 0, -2.5 and -7.5: the row after the middle pavement
// is 5 further on instead of 2.5, and all later rows keep that extra 2.5.
class StreetPlacementTest : public test::StreetFixture {
 protected:
  // Where row i of a street with its middle pavement at `mid` stands.
  static float RowZ(int i, int mid) { return -(i * 2.5f + (i > mid ? 2.5f : 0.0f)); }
};

TEST_F(StreetPlacementTest, LevelOneIsTheWorkedExample) {
  BuildLevel(1);
  ASSERT_NE(nullptr, game->startPavement);
  EXPECT_EQ(K::PAVEMENT_END_UP, game->startPavementStreetObject->ingameObject);
  EXPECT_TRUE(game->startPavementStreetObject->initialized);

  const auto rows = Rows();
  ASSERT_EQ(5u, rows.size()) << "start pavement, three rows, end pavement";
  struct Expected {
    K kind;
    float z;
  };
  // The start pavement and the first lane share z = 0. The end pavement follows the last row by
  // the usual 2.5, at -10.
  const Expected expected[] = {{K::PAVEMENT_END_UP, 0},
                               {K::ROAD_SINGLE, 0},
                               {K::PAVEMENT_MIDDLE, -2.5f},
                               {K::ROAD_SINGLE, -7.5f},
                               {K::PAVEMENT_END_DOWN, -10}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(expected[i].kind, rows[i]->ingameObject) << i;
    const Transform& t = rows[i]->GetTransform();
    test::ExpectVecNear({0, 0, expected[i].z}, t.localPosition);
    test::ExpectVecNear(glm::vec3(1), t.localScale);
    test::ExpectSameRotation(glm::quat(1, 0, 0, 0), t.localRotation);
  }
  // The limit lies 4 beyond the end pavement: -10 - 4.
  EXPECT_FLOAT_EQ(-14.0f, GameManager::MOVEMENT_LIMIT_DOWN);
  EXPECT_EQ(rows[2], game->middlePavementStreetObject);
  EXPECT_EQ(rows[4], game->endPavementStreetObject);
}

TEST_F(StreetPlacementTest, RowsFollowEachOtherWithTheMiddlePavementTwiceAsDeep) {
  struct Case {
    int level;
    float limit;
  };
  // Each limit is the end pavement's z less 4. For level 7, L is 8, the end pavement stands at -(9
  // * 2.5 + 2.5) = -25 and the limit is -29.
  for (const Case& c : {Case{1, -14}, Case{2, -14}, Case{3, -19}, Case{7, -29}, Case{10, -34}, Case{51, -139},
                        Case{200, -509}}) {
    BuildLevel(c.level);
    const int L = c.level + c.level % 2;
    const auto rows = Rows();
    // L + 1 rows from the street order, plus the start and end pavements.
    ASSERT_EQ(static_cast<std::size_t>(L + 3), rows.size()) << "level " << c.level;
    for (int i = 0; i <= L; ++i) {
      const StreetObject& row = *rows[static_cast<std::size_t>(i + 1)];
      EXPECT_EQ(game->streetObjects[static_cast<std::size_t>(i)], row.ingameObject);
      EXPECT_FLOAT_EQ(RowZ(i, L / 2), row.GetTransform().localPosition.z)
          << "level " << c.level << " row " << i;
    }
    EXPECT_FLOAT_EQ(-((L + 1) * 2.5f + 2.5f), rows.back()->GetTransform().localPosition.z);
    EXPECT_FLOAT_EQ(c.limit, GameManager::MOVEMENT_LIMIT_DOWN) << "level " << c.level;
    // Without this the next level's rows would join these in the group and the count above would
    // be wrong.
    GameManager::OnGameLevelChanged.Raise();
    EXPECT_TRUE(Rows().empty()) << "every row went back to its pool";
  }
}

TEST_F(StreetPlacementTest, TheMiddlePavementHandsOverTheConveyorAndShowsTheLevelsDepot) {
  struct Case {
    K item;
    int depot;
  };
  for (const Case& c : {Case{K::DELIVERY_ITEM_POSTPACKAGES, 0}, Case{K::DELIVERY_ITEM_FASTFOOD, 1},
                        Case{K::DELIVERY_ITEM_DOGS, 2}}) {
    // Set before the street is built, because the middle pavement takes the item and its depot
    // from the session while being placed.
    game->activeDeliveryObjectIngameObject = c.item;
    BuildLevel(3);
    StreetObject* middle = game->middlePavementStreetObject;
    ASSERT_NE(nullptr, middle);
    EXPECT_EQ(middle->deliveryItemReadyPosition, game->deliveryItemReadyPosition);
    EXPECT_EQ(c.item, middle->deliveryItemIngameObject);
    // All three depots are checked, since a pavement lent again must also hide the one it showed
    // for the previous item.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(k == c.depot, middle->factories[k]->ActiveSelf()) << k;
    EXPECT_EQ(middle->factories[c.depot], middle->activeFactory);
    GameManager::OnGameEnded.Raise();
  }
}

TEST_F(StreetPlacementTest, RowsShowExactlyOneOfTheirDecorations) {
  BuildLevel(40);
  for (StreetObject* row : Rows()) {
    // Kinds without decorations have none to show, so they are left out of the rule.
    if (row->props.empty()) continue;
    int shown = 0;
    for (SceneObject* prop : row->props) shown += prop->ActiveSelf();
    EXPECT_EQ(1, shown) << Name(row->ingameObject);
  }
}

TEST_F(StreetPlacementTest, TheDemoStreetUsesLevelNineWithoutEndPavement) {
  // An unlikely value that CreateStreet would overwrite if it set the limit; the last check shows
  // that the demo leaves it alone.
  const float limitBefore = GameManager::MOVEMENT_LIMIT_DOWN = -123.0f;
  game->level = 4;
  game->CreateStreet(true);
  EXPECT_EQ(9, game->level);
  const auto rows = Rows();
  // The demo pavement and 11 rows; nothing closes the street at the far end.
  ASSERT_EQ(12u, rows.size());
  EXPECT_EQ(K::PAVEMENT_DEMO, rows[0]->ingameObject);
  EXPECT_FALSE(rows[0]->initialized);
  for (int i = 0; i < 11; ++i) {
    const StreetObject& row = *rows[static_cast<std::size_t>(i + 1)];
    // No row is twice as deep here, so the spacing stays even and the last row stands at -25.
    EXPECT_FLOAT_EQ(-2.5f * i, row.GetTransform().localPosition.z);
    EXPECT_NE(K::PAVEMENT_MIDDLE, row.ingameObject);
    EXPECT_NE(K::PAVEMENT_END_DOWN, row.ingameObject);
    EXPECT_TRUE(row.initialized);
  }
  EXPECT_EQ(nullptr, game->middlePavement);
  EXPECT_EQ(nullptr, game->endPavement);
  EXPECT_FLOAT_EQ(limitBefore, GameManager::MOVEMENT_LIMIT_DOWN);
}

TEST_F(StreetPlacementTest, AKindThePoolCannotGiveLeavesAGapAndTheRestKeepTheirPlaces) {
  // A pool of size 0 made from an empty template has no lane to give. Both other rows of level 1
  // are ROAD_SINGLE, so only the start, middle and end pavements appear.
  for (IngameObject& entry : pools->ingameObjects) {
    if (entry.type == K::ROAD_SINGLE) entry.pool = std::make_shared<GameObjectPool>(SceneTemplate(), 0);
  }
  BuildLevel(1);
  const auto rows = Rows();
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ(K::PAVEMENT_MIDDLE, rows[1]->ingameObject);
  EXPECT_FLOAT_EQ(-2.5f, rows[1]->GetTransform().localPosition.z);
  // Still -10, as in a full street: the missing lanes keep their share of the length.
  EXPECT_FLOAT_EQ(-10.0f, rows[2]->GetTransform().localPosition.z);
  EXPECT_FLOAT_EQ(-14.0f, GameManager::MOVEMENT_LIMIT_DOWN);
}

TEST_F(StreetPlacementTest, AMiddlePavementWithoutReadyPlaceLeavesTheConveyorWhereItWas) {
  // The pavement is borrowed, stripped of its ready place and handed back, so that the street
  // built below receives it in that state.
  SceneObject* middle = pools->GetInGameObject(K::PAVEMENT_MIDDLE);
  middle->GetComponent<StreetObject>()->deliveryItemReadyPosition = nullptr;
  pools->ReturnInGameObject(K::PAVEMENT_MIDDLE, *middle);
  // A real transform rather than null, so that a place left untouched can be told from one that
  // was cleared.
  Transform& previous = SceneObject::Create("Conveyor").transform;
  game->deliveryItemReadyPosition = &previous;

  BuildLevel(2);
  ASSERT_NE(nullptr, game->middlePavementStreetObject);
  EXPECT_FALSE(game->middlePavementStreetObject->initialized);
  EXPECT_EQ(&previous, game->deliveryItemReadyPosition);
  EXPECT_FLOAT_EQ(-7.5f, Rows()[3]->GetTransform().localPosition.z) << "the rows after it still shift";
}

}  // namespace
}  // namespace vel
