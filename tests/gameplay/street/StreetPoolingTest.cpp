/*
 * Plays streets through the pools and checks that repeated play neither makes nor destroys scene
 * objects and that nothing comes back twice or still in motion. Streets are built, stepped for
 * some frames and ended by raising the session's events; the pools and the world's object counters
 * are then compared with an earlier reading.
 */
#include <gtest/gtest.h>

#include "StreetFixture.h"
#include "framework/GameState.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace vel {
namespace {

class StreetPoolingTest : public test::StreetFixture {
 protected:
  void SetUp() override {
    StreetFixture::SetUp();
    // Added after the base set-up, so only the test's own play is counted. The handler captures
    // the fixture and therefore has to be removed before it goes, which TearDown does first.
    World::OnObjectDestroyed.Add(this, [this](SceneObject&) { ++destroyed; });
  }
  void TearDown() override {
    World::OnObjectDestroyed.Remove(this);
    StreetFixture::TearDown();
  }
  int destroyed = 0;
};

TEST_F(StreetPoolingTest, PlayingLevelsOneToTenCreatesAndDestroysNothing) {
  // Read once the pools are filled: from here on every street must live on what they hold.
  const std::size_t created = World::CreatedCount();
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Random::Seed(seed);
    GameState::Set(GAMESTATE::MAIN_MENU);
    // Each round opens with the demo street behind the main menu, then plays ten levels, the way a
    // session runs.
    game->CreateStreet(true);
    Step(120);
    GameManager::OnGameEnded.Raise();
    GameState::Set(GAMESTATE::PLAYING);
    for (int level = 1; level <= 10; ++level) {
      BuildLevel(level);
      Step(240);
      GameManager::OnGameLevelChanged.Raise();
    }
    GameManager::OnGameEnded.Raise();
  }
  EXPECT_EQ(created, World::CreatedCount());
  EXPECT_EQ(0, destroyed);
}

TEST_F(StreetPoolingTest, AnEndedStreetIgnoresFurtherEndings) {
  BuildLevel(5);
  GameManager::OnGameEnded.Raise();
  std::vector<std::size_t> idle;
  // A row returned a second time would raise its pool's idle count above this snapshot.
  for (const IngameObject& entry : pools->ingameObjects) idle.push_back(entry.pool->Count());
  GameManager::OnGameEnded.Raise();
  GameManager::OnGameLevelChanged.Raise();
  for (std::size_t i = 0; i < idle.size(); ++i) EXPECT_EQ(idle[i], pools->ingameObjects[i].pool->Count());
}

TEST_F(StreetPoolingTest, ALongStreetGrowsThePoolsOnceAndReusesThem) {
  auto playLevelSixty = [this] {
    // The same seed gives the same street each time, so only the first run may need to enlarge the
    // pools; the baseline is read after it.
    Random::Seed(5);
    BuildLevel(60);
    Step(60);
    GameManager::OnGameEnded.Raise();
  };
  playLevelSixty();
  const std::size_t created = World::CreatedCount();
  for (int i = 0; i < 3; ++i) playLevelSixty();
  EXPECT_EQ(created, World::CreatedCount()) << "the same street again needs no new objects";
  EXPECT_EQ(0, destroyed);
}

// A pickup is lent again without its tweens being cleared: every way back to
// the pool, leaving the street, being taken or the street ending, must stop them.
TEST_F(StreetPoolingTest, PickupsAtRestInThePoolsHaveNoTweensLeft) {
  Random::Seed(4);
  BuildLevel(30);
  for (int part = 0; part < 3; ++part) {
    Step(400);
    // A pickup taken by the courier goes back as it is, mid-hop or mid-spin.
    for (StreetObject* lane : Lanes()) {
      // One pickup per spell is enough: the last one of the first lane that has some.
      if (lane->collectibleObjects.empty()) continue;
      lane->collectibleObjects.back()->ReturnToPool();
      break;
    }
  }
  GameManager::OnGameEnded.Raise();
  std::size_t checked = 0;
  for (const IngameObject& entry : pools->ingameObjects) {
    std::vector<SceneObject*> idle(entry.pool->Count());
    // CopyTo tells how many objects it wrote, and the list is cut to that number.
    idle.resize(entry.pool->CopyTo(idle));
    for (SceneObject* object : idle) {
      const CollectibleObject* pickup = object->GetComponent<CollectibleObject>();
      if (!pickup || !pickup->collectibleModelTransform) continue;
      ++checked;
      EXPECT_FALSE(Tweens::IsTweening(pickup->collectibleModelTransform->Object())) << object->name;
    }
  }
  // Guards against passing without having looked at a single pickup.
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace vel
