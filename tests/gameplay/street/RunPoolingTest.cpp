#include <gtest/gtest.h>

#include "../session/RunFixture.h"
#include "platform/Scene.h"
#include "platform/World.h"

namespace vel {
namespace {

// The whole game from its main menu: once start-up is over, playing through
// levels 1 to 10 only lends and takes back pooled objects.
class RunPoolingTest : public test::RunFixture {
 protected:
  // Delivers the level's items one by one.
  void DeliverLevel() {
    const int next = Session().level + 1;
    for (int tries = 0; Session().level < next; ++tries) {
      ASSERT_LT(tries, 200) << "level " << Session().level << " cannot be finished; remaining "
                            << Session().deliveryItemsRemaining << " conveyor "
                            << Session().deliveryItems.size() << " holding "
                            << Session().playerHasDeliveryItem << " state " << Name(State());
      Session().PlayerHitPickupArea();
      Seconds(0.3);  // the courier's way to a drop point, long enough for the refill
      Session().PlayerHitDeliveryArea();
      Seconds(0.1);
    }
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 10))
        << "level " << next << " did not start";
  }

  void TearDown() override {
    World::OnObjectDestroyed.Remove(this);
    RunFixture::TearDown();
  }
};

TEST_F(RunPoolingTest, LevelsOneToTenCreateAndDestroyNoSceneObject) {
  // Start-up ends with the loading scene unloaded behind the main menu.
  ASSERT_TRUE(RunUntil([] { return SceneManager::GetSceneByName("Loading") == nullptr; }, 10));
  Seconds(2);
  int destroyed = 0;
  World::OnObjectDestroyed.Add(this, [&](SceneObject&) { ++destroyed; });
  const std::size_t created = World::CreatedCount();
  StartRun();
  for (int level = 1; level < 10; ++level) {
    Seconds(2);
    DeliverLevel();
    ASSERT_EQ(level + 1, Session().level);
  }
  Seconds(5);
  CarObject* car = AnyCar();
  ASSERT_NE(nullptr, car);
  Session().PlayerHitDanger(car->carTransform->Object());  // the run ends under a car
  Seconds(4);
  EXPECT_TRUE(State() == GAMESTATE::CONTINUE_MENU || State() == GAMESTATE::GAMEEND_MENU) << Name(State());
  EXPECT_EQ(created, World::CreatedCount());
  EXPECT_EQ(0, destroyed);
}

}  // namespace
}  // namespace vel
