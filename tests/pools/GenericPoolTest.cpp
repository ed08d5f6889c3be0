/*
 * Checks the containers that keep idle objects for reuse, from the bare set of idle members up to
 * the pools for scene objects, components and behaviours. The generic pool is tried with plain
 * integers, and a journal records its callbacks in order. An object is made, put to rest, woken by
 * Get, then recycled and put to rest again by Return. The scene object tests run in a frame
 * fixture because they need live objects and routines that advance frame by frame.
 */
#include "pools/GenericPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../platform/FrameFixture.h"
#include "platform/Random.h"
#include "pools/ComponentPool.h"
#include "pools/GameObjectPool.h"
#include "pools/IdleSet.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(IdleSetTest, HoldsEachValueOnceAndMatchesAReferenceSetUnderRandomUse) {
  IdleSet<int> set;
  std::set<int> reference;
  Random::Seed(3);
  for (int step = 0; step < 20000; ++step) {
    const int value = Random::Range(0, 300);
    switch (Random::Range(0, 3)) {
      case 0:
        // Insert has to report whether the value was new, as the second member of std::set's
        // insert result does.
        EXPECT_EQ(reference.insert(value).second, set.Insert(value));
        break;
      case 1:
        EXPECT_EQ(reference.erase(value) == 1, set.Erase(value));
        break;
      default:
        // Taking from an empty set is not part of the contract tested here. The set may pick
        // another member than the ordered reference would, so the test only demands that the taken
        // value was present, and then drops it from the reference as well.
        if (!reference.empty()) {
          const int taken = set.TakeFirst();
          EXPECT_EQ(1u, reference.erase(taken)) << taken;
        }
        break;
    }
    // A size mismatch ends the test at once, since the two sets would stay out of step for the
    // remaining draws.
    ASSERT_EQ(reference.size(), set.Size());
  }
  for (int value = 0; value < 300; ++value)
    EXPECT_EQ(reference.count(value) == 1, set.Contains(value)) << value;
}

TEST(IdleSetTest, EnumeratesInInsertionOrderUntilMembersLeave) {
  IdleSet<std::string> set;
  for (const char* s : {"a", "b", "c", "d"}) set.Insert(s);
  EXPECT_THAT(set.Items(), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ("a", set.TakeFirst());
  // The last member fills the freed place.
  EXPECT_THAT(set.Items(), ElementsAre("d", "b", "c"));
}

// A pool of plain numbers with a journal of every callback.
struct CountingPool {
  // The pool already calls back while it is being constructed, so made and log are declared before
  // it and are ready by then. The lambdas hold this, so a copy of the struct would still write to
  // the original's journal.
  explicit CountingPool(int initialSize, bool withFactory = true)
      : pool(
            {}, withFactory ? GenericPool<int>::Maker([this] { return ++made; }) : GenericPool<int>::Maker(),
            [this](int v) { log.push_back("recycle " + std::to_string(v)); },
            [this](int v) { log.push_back("rest " + std::to_string(v)); },
            [this](int v) { log.push_back("wake " + std::to_string(v)); }, initialSize) {}
  int made = 0;
  std::vector<std::string> log;
  GenericPool<int> pool;
};

TEST(GenericPoolTest, BuildsItsInitialObjectsAndPutsEachToRest) {
  CountingPool p(3);
  EXPECT_EQ(3u, p.pool.Count());
  EXPECT_THAT(p.log, ElementsAre("rest 1", "rest 2", "rest 3"));
}

TEST(GenericPoolTest, GetOnAnEmptyPoolMakesAWokenObject) {
  CountingPool p(0);
  EXPECT_EQ(1, p.pool.Get());
  // Even an object made on demand is put to rest before it is woken, so the wake callback meets
  // the same state as with a reused object.
  EXPECT_THAT(p.log, ElementsAre("rest 1", "wake 1"));
  EXPECT_EQ(0u, p.pool.Count());
}

TEST(GenericPoolTest, ReturnRecyclesThenRestsAndRaisesTheCount) {
  CountingPool p(1);
  const int object = p.pool.Get();
  p.log.clear();
  p.pool.Return(object);
  EXPECT_THAT(p.log, ElementsAre("recycle 1", "rest 1"));
  EXPECT_EQ(1u, p.pool.Count());
}

TEST(GenericPoolTest, AnObjectReturnedTwiceIsHeldOnce) {
  CountingPool p(0);
  const int object = p.pool.Get();
  p.pool.Return(object);
  // The second Return changes nothing. If 1 were held twice, the two Gets below would lend the
  // same object to two users.
  p.pool.Return(object);
  EXPECT_EQ(1u, p.pool.Count());
  EXPECT_EQ(object, p.pool.Get());
  EXPECT_EQ(2, p.pool.Get()) << "the second Get must make a new object, not hand out the same one again";
}

TEST(GenericPoolTest, ReusesIdleObjectsBeforeMakingNewOnes) {
  CountingPool p(2);
  // Collecting into a set leaves open which idle object comes out first; the third Get below finds
  // none left and makes 3.
  std::set<int> handedOut{p.pool.Get(), p.pool.Get()};
  EXPECT_THAT(handedOut, UnorderedElementsAre(1, 2));
  EXPECT_EQ(2, p.made);
  EXPECT_EQ(3, p.pool.Get());
}

TEST(GenericPoolTest, WithoutTemplateOrFactoryItHandsOutNothing) {
  // Without a maker the 4 requested objects are not built, and Get falls back to zero without
  // running a callback.
  CountingPool p(4, false);
  EXPECT_EQ(0u, p.pool.Count());
  EXPECT_EQ(0, p.pool.Get());
  EXPECT_TRUE(p.log.empty());
}

TEST(GenericPoolTest, TheTemplateWinsOverTheFactory) {
  int factoryCalls = 0;
  // The one initial object and the result of Get come from the template, so the factory's counter
  // stays at 0.
  GenericPool<int> pool([] { return 7; }, [&] { return ++factoryCalls; }, {}, {}, {}, 1);
  EXPECT_EQ(7, pool.Get());
  EXPECT_EQ(0, factoryCalls);
}

TEST(GenericPoolTest, CopyToFillsAtMostTheArray) {
  CountingPool p(3);
  std::vector<int> two(2, 0);
  EXPECT_EQ(2u, p.pool.CopyTo(two));
  std::vector<int> five(5, 0);
  // Copying takes nothing out of the pool, so this second call still finds 3 objects, and the last
  // two slots keep their zeros.
  EXPECT_EQ(3u, p.pool.CopyTo(five));
  EXPECT_THAT(five, ElementsAre(1, 2, 3, 0, 0));
}

class ObjectPoolTest : public test::FrameFixture {};

TEST_F(ObjectPoolTest, GameObjectPoolClonesTheTemplateAndLendsActiveParentlessObjects) {
  int built = 0;
  GameObjectPool pool(
      [&]() -> SceneObject& {
        ++built;
        SceneObject& root = SceneObject::Create("Thing");
        SceneObject::Create("Part", &root.transform);
        return root;
      },
      2);
  EXPECT_EQ(2, built);
  std::vector<SceneObject*> idle(2);
  pool.CopyTo(idle);
  // Prebuilt objects have to wait inactive, or they would show up in the scene before being lent.
  for (SceneObject* o : idle) EXPECT_FALSE(o->ActiveSelf());

  SceneObject* lent = pool.Get();
  EXPECT_TRUE(lent->ActiveInHierarchy());
  EXPECT_EQ(nullptr, lent->transform.Parent());
  EXPECT_EQ(1u, lent->transform.Children().size()) << "the template's tree comes along";
  pool.Return(lent);
  EXPECT_FALSE(lent->ActiveSelf());
  EXPECT_EQ(2u, pool.Count());
}

class Gadget : public Component {
 public:
  // This routine has no end of its own. It adds a tick each time it resumes, so a count that
  // stands still shows that it was stopped from outside.
  Routine Forever() {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  int ticks = 0;
};

TEST_F(ObjectPoolTest, ComponentPoolAddsNewMembersToItsCarrier) {
  SceneObject& carrier = SceneObject::Create("Carrier");
  ComponentPool<Gadget> pool(carrier, {}, {}, {}, {}, 3);
  EXPECT_EQ(3u, carrier.Components().size());
  EXPECT_EQ(&carrier, &pool.Get()->Object());
}

TEST_F(ObjectPoolTest, BehaviourPoolStopsRoutinesAndDisablesResting) {
  SceneObject& carrier = SceneObject::Create("Carrier");
  BehaviourPool<Gadget> pool(carrier, {}, {}, 0);
  Gadget* gadget = pool.Get();
  EXPECT_TRUE(gadget->Enabled());
  gadget->StartRoutine(gadget->Forever());
  Step(2);
  const int ticks = gadget->ticks;
  pool.Return(gadget);
  EXPECT_FALSE(gadget->Enabled());
  // These frames would raise ticks if Return had left the routine running.
  Step(3);
  EXPECT_EQ(ticks, gadget->ticks);
  // The returned gadget is the only idle member, so Get has to hand out the same pointer, enabled
  // again.
  EXPECT_EQ(gadget, pool.Get());
  EXPECT_TRUE(gadget->IsActiveAndEnabled());
}

}  // namespace
}  // namespace vel
