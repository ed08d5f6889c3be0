/*
 * Checks how PoolManager builds its pools and how objects are lent and taken back. A test fills
 * the manager's lists and creates the storage or data manager it needs, then raises the loading
 * event through Build, and after that asks for objects. Entries are looked up by kind, by
 * inventory id or position, or by currency, and a lookup that finds nothing gives a null pointer.
 * Most templates give their objects a telling name, so a lent object shows its pool.
 */
#include "pools/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/FrameFixture.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "framework/StartupEvents.h"

namespace vel {
namespace {

// Objects named after their pool, so a test can tell which pool lent one.
SceneTemplate Named(std::string name) {
  // The name is captured by copy because the template is called later, when the pool is built.
  return [name]() -> SceneObject& { return SceneObject::Create(name); };
}

class PoolManagerTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    pools = &SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    // The event is static and outlives the fixture, so TearDown must remove this handler, or a
    // later raise would call into a destroyed object.
    PoolManager::OnObjectPoolsInitialized.Add(this, [this] { ++poolsInitialized; });
  }
  void TearDown() override {
    PoolManager::OnObjectPoolsInitialized.Remove(this);
    FrameFixture::TearDown();
  }

  void AddIngame(INGAME_OBJECT type, int size) {
    IngameObject entry;
    entry.type = type;
    entry.poolSize = size;
    entry.prefab = Named(std::string(Name(type)));
    pools->ingameObjects.push_back(entry);
  }

  InventoryObject Ball(int id) {
    InventoryObject object;
    object.id = id;
    object.prefab = Named("ball " + std::to_string(id));
    return object;
  }

  // Raises the event that ends loading, on which the manager builds its pools. Entries and saved
  // data have to be in place before this call.
  void Build() { StartupEvents::OnLoadingSceneCompleted.Raise(); }

  PoolManager* pools = nullptr;
  int poolsInitialized = 0;
};

TEST_F(PoolManagerTest, BuildsOnceWhenTheSceneHasLoadedAndAnnouncesIt) {
  AddIngame(INGAME_OBJECT::CAR_RED, 4);
  EXPECT_EQ(nullptr, pools->GetInGameObject(INGAME_OBJECT::CAR_RED)) << "nothing before the scene has loaded";
  // Counted after the manager itself exists, so the difference is the pooled objects alone: four
  // for the one entry, even though the event is raised twice.
  const std::size_t before = World::CreatedCount();
  Build();
  Build();
  EXPECT_EQ(1, poolsInitialized);
  EXPECT_EQ(before + 4, World::CreatedCount());
  EXPECT_TRUE(pools->PoolsBuilt());
  EXPECT_FALSE(pools->initialized) << "the flag is set on the first frame, apart from the build";
  Step();
  EXPECT_TRUE(pools->initialized);
}

TEST_F(PoolManagerTest, LendsAndTakesBackObjectsByKind) {
  AddIngame(INGAME_OBJECT::PARK, 1);
  AddIngame(INGAME_OBJECT::RIVER, 1);
  Build();
  SceneObject* river = pools->GetInGameObject(INGAME_OBJECT::RIVER);
  ASSERT_NE(nullptr, river);
  EXPECT_EQ("RIVER", river->name);
  EXPECT_TRUE(river->ActiveSelf());
  pools->ReturnInGameObject(INGAME_OBJECT::RIVER, *river);
  EXPECT_FALSE(river->ActiveSelf());
  // The pool holds a single object, so the one just returned is the one lent next.
  EXPECT_EQ(river, pools->GetInGameObject(INGAME_OBJECT::RIVER));
}

TEST_F(PoolManagerTest, AKindWithoutAnEntryLendsNothingInsteadOfAnotherKind) {
  AddIngame(INGAME_OBJECT::PARK, 1);
  Build();
  EXPECT_EQ(nullptr, pools->GetInGameObject(INGAME_OBJECT::CAR_TAXI));
  EXPECT_EQ(nullptr, pools->GetInGameObject(static_cast<INGAME_OBJECT>(99)));
  EXPECT_EQ(nullptr, pools->GetUIObject(UI_OBJECT::SPEECH_BUBBLE));

  SceneObject& stray = SceneObject::Create("Stray");
  pools->ReturnInGameObject(INGAME_OBJECT::CAR_TAXI, stray);
  EXPECT_FALSE(stray.ActiveSelf()) << "put to rest even without a pool";
  EXPECT_EQ("PARK", pools->GetInGameObject(INGAME_OBJECT::PARK)->name);
  // The line above has already taken the pool's single object, so this call shows that an empty
  // pool still lends one.
  EXPECT_EQ(nullptr, pools->GetInGameObject(INGAME_OBJECT::PARK)->transform.Parent());
}

// Notes where its object stands as it wakes.
class WakeProbe : public Component {
 public:
  Transform* parentAtWake = nullptr;

 protected:
  // Runs when the object becomes active, so it records the parent at that moment. A parent set
  // only afterwards would be missed.
  void OnEnable() override { parentAtWake = GetTransform().Parent(); }
};

// A lane takes its cars into its group: they wake there, so their triggers
// join the group's region at once, and they keep the local values the lane sets.
TEST_F(PoolManagerTest, AnObjectTakenUnderAParentWakesThere) {
  IngameObject entry;
  entry.type = INGAME_OBJECT::CAR_GREEN;
  entry.prefab = []() -> SceneObject& {
    SceneObject& car = SceneObject::Create("car");
    car.AddComponent<WakeProbe>();
    return car;
  };
  pools->ingameObjects.push_back(entry);
  AddIngame(INGAME_OBJECT::CAR_RED, 1);  // objects without a probe
  Build();
  SceneObject& group = SceneObject::Create("group");

  WakeProbe* probe = pools->GetInGameComponentUnder<WakeProbe>(INGAME_OBJECT::CAR_GREEN, group.transform);
  ASSERT_NE(nullptr, probe);
  EXPECT_EQ(&group.transform, probe->parentAtWake);
  EXPECT_TRUE(probe->Object().ActiveSelf());
  pools->ReturnInGameObject(INGAME_OBJECT::CAR_GREEN, probe->Object());
  probe->GetTransform().SetParent(nullptr, false);
  // Cleared along with the parent, so that the second take has to set it again and cannot pass on
  // the old note.
  probe->parentAtWake = nullptr;
  EXPECT_EQ(probe, pools->GetInGameComponentUnder<WakeProbe>(INGAME_OBJECT::CAR_GREEN, group.transform));
  EXPECT_EQ(&group.transform, probe->parentAtWake);

  // The object taken from this pool lacks the component, so the caller gets null, and the object
  // must not stay lent or under the group.
  EXPECT_EQ(nullptr, pools->GetInGameComponentUnder<WakeProbe>(INGAME_OBJECT::CAR_RED, group.transform));
  SceneObject* plain = pools->GetInGameObject(INGAME_OBJECT::CAR_RED);
  ASSERT_NE(nullptr, plain) << "the object without a probe went back to its pool";
  EXPECT_EQ(nullptr, plain->transform.Parent());
  EXPECT_EQ(1u, group.transform.Children().size());
}

TEST_F(PoolManagerTest, UIObjectsHaveTheirOwnPools) {
  UIObject bubble;
  bubble.type = UI_OBJECT::SPEECH_BUBBLE;
  bubble.poolSize = 2;
  bubble.prefab = Named("bubble");
  pools->uiObjects.push_back(bubble);
  Build();
  SceneObject* lent = pools->GetUIObject(UI_OBJECT::SPEECH_BUBBLE);
  ASSERT_NE(nullptr, lent);
  EXPECT_EQ("bubble", lent->name);
  pools->ReturnUIObject(UI_OBJECT::SPEECH_BUBBLE, *lent);
  // Returned twice on purpose: the count stays at 2, since an object listed twice could be lent to
  // two users at once.
  pools->ReturnUIObject(UI_OBJECT::SPEECH_BUBBLE, *lent);
  EXPECT_EQ(2u, pools->uiObjects[0].pool->Count());
}

TEST_F(PoolManagerTest, InventoryIsIndexedByIdsWhereverItemsStand) {
  InventoryCategory balls;
  balls.id = 0;
  // The ids are out of order, with 4 at position 0 and 2 at position 4, so that id and position
  // cannot be taken for each other.
  for (int id : {4, 1, 5, 3, 2}) balls.objects.push_back(Ball(id));
  pools->inventoryCategories.push_back(balls);
  StorageManager& storage = SceneObject::Create("Storage").AddComponent<StorageManager>();
  // Gives the storage an empty set of saved values. The keys added next are made of itemunlocked,
  // the category id and the item id.
  storage.SaveFileData.emplace();
  (*storage.SaveFileData)["itemunlocked_0_3"] = SaveValue(std::in_place_type<bool>, true);
  (*storage.SaveFileData)["itemunlocked_0_5"] = SaveValue(std::in_place_type<bool>, false);
  Build();

  // One category gives two rows and five items give six columns, one more than the count, so that
  // the highest id, 5, has a slot of its own.
  ASSERT_EQ(2u, pools->inventoryObjectIndex.size());
  EXPECT_EQ(6u, pools->inventoryObjectIndex[0].size());
  InventoryObject* three = pools->GetInventoryObjectById(0, 3);
  ASSERT_NE(nullptr, three);
  EXPECT_EQ(3, three->id);
  // The table points into the category's own vector, so adding to objects after the build could
  // leave these pointers dangling.
  EXPECT_EQ(&pools->inventoryCategories[0].objects[3], three);
  EXPECT_TRUE(three->unlocked);
  EXPECT_FALSE(pools->GetInventoryObjectById(0, 5)->unlocked);
  EXPECT_FALSE(pools->GetInventoryObjectById(0, 1)->unlocked) << "absent key";

  SceneObject* ball = pools->GetInventoryObjectGameObjectById(0, 3);
  ASSERT_NE(nullptr, ball);
  EXPECT_EQ("ball 3", ball->name);
  pools->ReturnInventoryObjectGameObjectById(0, 3, *ball);
  EXPECT_EQ(1u, three->pool->Count());
}

TEST_F(PoolManagerTest, InventoryLookupsOutsideTheTableYieldNothing) {
  InventoryCategory balls;
  balls.id = 0;
  balls.objects = {Ball(1), Ball(9)};  // 9 does not fit a 2 x 3 table
  pools->inventoryCategories.push_back(balls);
  SceneObject::Create("Storage").AddComponent<StorageManager>().SaveFileData.emplace();
  Build();

  EXPECT_EQ(nullptr, pools->GetInventoryObjectById(0, 9));
  EXPECT_EQ(9, pools->GetInventoryObjectByIndex(0, 1)->id) << "still reachable by position";
  // Row 1 exists in the table, but no category has that id, so it is empty.
  EXPECT_EQ(nullptr, pools->GetInventoryObjectById(1, 1));
  EXPECT_EQ(nullptr, pools->GetInventoryObjectById(-1, 1));
  EXPECT_EQ(nullptr, pools->GetInventoryCategoryByIndex(-1));
  EXPECT_EQ(nullptr, pools->GetInventoryObjectByIndex(0, -1));
  EXPECT_EQ(nullptr, pools->GetInventoryObjectGameObjectByIndex(-1, 0));
  EXPECT_EQ(&pools->inventoryCategories[0], pools->GetInventoryCategoryById(0));
  EXPECT_EQ(nullptr, pools->GetInventoryCategoryById(7));
}

TEST_F(PoolManagerTest, CurrencySymbolsArePooledPerCurrencyType) {
  DataManager& data = SceneObject::Create("Data").AddComponent<DataManager>();
  Currency coins;
  coins.type = CURRENCY_TYPE::COINS;
  coins.smallUIPrefab = [](Transform* parent) -> SceneObject& { return SceneObject::Create("coin", parent); };
  data.currencies = {coins};
  Build();

  // The slots are indexed by currency type, and one without a configured currency stays null.
  ASSERT_EQ(4u, pools->currencyObjects.size());
  EXPECT_EQ(nullptr, pools->currencyObjects[1]);
  ASSERT_NE(nullptr, pools->currencyObjects[2]);
  EXPECT_EQ(20u, pools->currencyObjects[2]->Count());
  SceneObject* coin = pools->GetCurrencyObject(CURRENCY_TYPE::COINS);
  ASSERT_NE(nullptr, coin);
  EXPECT_EQ("coin", coin->name);
  pools->ReturnCurrencyObject(CURRENCY_TYPE::COINS, *coin);
  EXPECT_EQ(20u, pools->currencyObjects[2]->Count());
  EXPECT_EQ(nullptr, pools->GetCurrencyObject(CURRENCY_TYPE::REWARDED_VIDEO));
}

}  // namespace
}  // namespace vel
