/*
 * Checks the engine's frame loop from the outside: recorder components append tagged callback
 * names to one shared log, a test changes objects or steps frames, and then the log is compared
 * with the expected calls. Taking the log also empties it, so such a check covers just what
 * happened since the last take. Early tests deal with waking, enabling, parenting and destroying,
 * also from inside callbacks; then come lookups, scene loading and objects kept across scenes. The
 * last ones let components drop out of the per-frame passes, for good or for a counted rest. Plain
 * counters replace the log where a component must override a single callback.
 */
#include "platform/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "LifeCycleRecorder.h"
#include "platform/Scene.h"

namespace vel {
namespace {

using test::LifeCycleRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WorldTest : public test::FrameFixture {
 protected:
  // Every recorder gets the fixture's one log, so calls on different objects land in a single
  // sequence and their order can be compared. On an active object this already logs Awake and
  // OnEnable, which is why many tests call Take right after it.
  LifeCycleRecorder& Record(SceneObject& object, const std::string& tag) {
    return object.AddComponent<LifeCycleRecorder>(log, tag);
  }
  // std::exchange hands out the entries and leaves an empty log behind, so a later IsEmpty check
  // means that nothing was called in between.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

TEST_F(WorldTest, ComponentsRunTheirLifeCycleInOrder) {
  SceneObject& object = SceneObject::Create("Object");
  LifeCycleRecorder& a = Record(object, "a");
  Record(object, "b");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

  // Start has no pass of its own: it comes right before the component's first Update, so b starts
  // after a has already updated. LateUpdate waits until the Update pass is through.
  Step();
  EXPECT_THAT(Take(),
              ElementsAre("a.Start", "a.Update", "b.Start", "b.Update", "a.LateUpdate", "b.LateUpdate"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

  // OnDisable is called inside SetEnabled, not with the next frame, so the log can be checked
  // without a Step.
  a.SetEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("b.Update", "b.LateUpdate"));

  // Awake and Start happen once in a component's life.
  a.SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable"));
  Step();
  // Enabling again can put a component behind those that stayed enabled, as the long-rest test at
  // the end shows with b ahead of a. Only the set of calls is checked here, not their order.
  EXPECT_THAT(Take(), testing::UnorderedElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

  // Both OnDisable calls come before the first OnDestroy, and all four inside Destroy. The object
  // can still be asked for its state until the next frame, which is why the count is read only
  // after the Step.
  SceneObject::Destroy(object);
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
  EXPECT_TRUE(object.IsDestroyed());
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(0u, World::ObjectCount());
}

TEST_F(WorldTest, StartWaitsForTheFirstFrameTheComponentIsEnabled) {
  SceneObject& object = SceneObject::Create("Object");
  LifeCycleRecorder& a = Record(object, "a");
  a.SetEnabled(false);
  // Start depends on the first frame in which the component is enabled, not on its age: two frames
  // pass here without it, and it comes in the third, just ahead of Update.
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  a.SetEnabled(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(WorldTest, ActivityFollowsTheWholeParentChain) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& middle = SceneObject::Create("Middle", &root.transform);
  SceneObject& leaf = SceneObject::Create("Leaf", &middle.transform);
  LifeCycleRecorder& m = Record(middle, "m");
  LifeCycleRecorder& l = Record(leaf, "l");
  Take();

  // Switching off the root reaches components further down, parent before child. The leaf's own
  // flag and the component's Enabled stay true, so switching the root on again can restore the
  // earlier state.
  root.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("m.OnDisable", "l.OnDisable"));
  EXPECT_TRUE(leaf.ActiveSelf());
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  EXPECT_FALSE(l.IsActiveAndEnabled());
  EXPECT_TRUE(l.Enabled());
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  // An object switched off itself stays off when its parent comes back.
  leaf.SetActive(false);
  root.SetActive(true);
  // Switching leaf off added no entry: its component was already disabled through the root, and a
  // second l.OnDisable would show here.
  EXPECT_THAT(Take(), ElementsAre("m.OnEnable"));
  EXPECT_TRUE(m.IsActiveAndEnabled());
  EXPECT_FALSE(leaf.ActiveInHierarchy());

  // With root and middle active again, the leaf's own flag is the last condition missing, so this
  // call alone brings l back.
  leaf.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("l.OnEnable"));
  EXPECT_TRUE(l.IsActiveAndEnabled());
}

TEST_F(WorldTest, ComponentOnAnInactiveObjectAwakesWhenTheObjectIsShown) {
  SceneObject& object = SceneObject::Create("Object");
  object.SetActive(false);
  Record(object, "a");
  // Awake waits for the object to be active, not for a frame, so this Step leaves the log empty.
  // It then runs inside SetActive, and Start would follow with the next Step.
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(WorldTest, ReparentingUnderAnInactiveParentSwitchesTheChildOff) {
  SceneObject& hidden = SceneObject::Create("Hidden");
  hidden.SetActive(false);
  SceneObject& object = SceneObject::Create("Object");
  Record(object, "a");
  Take();

  object.SetParent(&hidden);
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
  EXPECT_FALSE(object.ActiveInHierarchy());
  // A null parent makes the object a root again. Its own flag was never touched, so losing the
  // hidden parent is enough to enable its component.
  object.SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable"));
  EXPECT_TRUE(object.ActiveInHierarchy());
  EXPECT_EQ(SceneManager::GetActiveScene(), object.GetScene());
}

TEST_F(WorldTest, ChangesMadeDuringUpdateTakeEffectSafely) {
  SceneObject& spawner = SceneObject::Create("Spawner");
  SceneObject& victim = SceneObject::Create("Victim");
  LifeCycleRecorder& s = Record(spawner, "s");
  Record(victim, "v");
  Step();
  Take();

  // Lets the change happen once: std::exchange returns the old value, so the first Update sees
  // false and goes on, and later ones return at once. Without it, each further frame would spawn
  // another object.
  bool done = false;
  s.onUpdate = [&] {
    if (std::exchange(done, true)) return;
    Record(SceneObject::Create("Spawned"), "n");
    SceneObject::Destroy(victim);
  };
  Step();
  // The new component wakes at once but starts with the next frame; the
  // destroyed one gets no further Update.
  EXPECT_THAT(Take(),
              ElementsAre("s.Update", "n.Awake", "n.OnEnable", "v.OnDisable", "v.OnDestroy", "s.LateUpdate"));
  // Spawner and Spawned are left: an object destroyed during Update is no longer counted when that
  // same frame ends.
  EXPECT_EQ(2u, World::ObjectCount());
  Step();
  EXPECT_THAT(Take(), ElementsAre("s.Update", "n.Start", "n.Update", "s.LateUpdate", "n.LateUpdate"));
}

TEST_F(WorldTest, DestroyingAParentTakesItsChildrenAlong) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& child = SceneObject::Create("Child", &root.transform);
  Record(child, "c");
  Take();
  // The root carries no recorder, so both entries come from the child. Its destroyed flag is read
  // before the Step, while the object still exists.
  SceneObject::Destroy(root);
  EXPECT_THAT(Take(), ElementsAre("c.OnDisable", "c.OnDestroy"));
  EXPECT_TRUE(child.IsDestroyed());
  Step();
  EXPECT_EQ(0u, World::ObjectCount());
  EXPECT_EQ(nullptr, World::FindObjectOfType<LifeCycleRecorder>());
}

TEST_F(WorldTest, ADestroyedObjectJoinsNoTree) {
  SceneObject& live = SceneObject::Create("Live");
  SceneObject& dying = SceneObject::Create("Dying");
  SceneObject& inside = SceneObject::Create("Inside", &dying.transform);
  SceneObject& outside = SceneObject::Create("Outside");
  // Both directions are tried after this: moving a part of the destroyed tree under a live parent,
  // and a live object under the destroyed one. Neither may leave a link, or a live object would
  // point to one that is freed in the Step.
  SceneObject::Destroy(dying);
  inside.SetParent(&live);
  outside.SetParent(&dying);
  EXPECT_TRUE(live.transform.Children().empty());
  EXPECT_EQ(nullptr, outside.transform.Parent());
  Step();  // the destroyed pair is freed here
  EXPECT_TRUE(live.transform.Children().empty());
  EXPECT_TRUE(outside.ActiveInHierarchy());
  // Live and Outside remain; Inside went with Dying although it was asked to move away.
  EXPECT_EQ(2u, World::ObjectCount());
}

TEST_F(WorldTest, ResetCopesWithObjectsCreatedWhileItDestroys) {
  for (int i = 0; i < 3; ++i) {
    // Each maker creates an object from its OnDestroy, so the world gains objects while Reset is
    // clearing it. The late ones carry no recorder and create nothing further, so the clearing
    // comes to an end.
    Record(SceneObject::Create("Maker"), "m").onDestroy = [] { SceneObject::Create("Late"); };
  }
  World::Reset();
  EXPECT_EQ(0u, World::ObjectCount());
}

TEST_F(WorldTest, HidingATreeSparesAChildMovedOutOfItOnTheWay) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& first = SceneObject::Create("First", &parent.transform);
  SceneObject& second = SceneObject::Create("Second", &parent.transform);
  // Runs while the parent's tree is being switched off, and moves Second out before its turn. The
  // walk has to look at a child's state when it reaches it; a decision made for all children
  // beforehand would add second.OnDisable.
  Record(first, "first").onDisable = [&second] { second.SetParent(nullptr); };
  LifeCycleRecorder& moved = Record(second, "second");
  Take();
  parent.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("first.OnDisable"));
  EXPECT_TRUE(second.ActiveInHierarchy());
  EXPECT_TRUE(moved.IsActiveAndEnabled());
}

TEST_F(WorldTest, FindObjectOfTypeSeesOnlyLiveObjects) {
  SceneObject& hidden = SceneObject::Create("Hidden");
  LifeCycleRecorder& h = Record(hidden, "h");
  SceneObject& doomed = SceneObject::Create("Doomed");
  Record(doomed, "d");
  SceneObject& shown = SceneObject::Create("Shown");
  LifeCycleRecorder& s = Record(shown, "s");
  SceneObject& kept = SceneObject::Create("Kept");
  LifeCycleRecorder& k = Record(kept, "k");
  World::DontDestroyOnLoad(kept);

  hidden.SetActive(false);
  SceneObject::Destroy(doomed);
  // Hidden was created first but is inactive, and Doomed is destroyed though no frame has freed it
  // yet, so the search passes over both. Kept is found in spite of its move to the persistent
  // scene.
  EXPECT_EQ(&s, World::FindObjectOfType<LifeCycleRecorder>());
  EXPECT_THAT(World::FindObjectsOfType<LifeCycleRecorder>(), ElementsAre(&s, &k));

  hidden.SetActive(true);
  // h is found first although it was enabled last, so the search does not go by the order of
  // enabling.
  EXPECT_EQ(&h, World::FindObjectOfType<LifeCycleRecorder>());
  EXPECT_EQ(nullptr, World::FindObjectOfType<BoxCollider>());
}

TEST_F(WorldTest, ComponentsInChildrenSkipInactiveBranchesUnlessAsked) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& off = SceneObject::Create("Off", &root.transform);
  SceneObject& on = SceneObject::Create("On", &root.transform);
  LifeCycleRecorder& hiddenOne = Record(off, "off");
  LifeCycleRecorder& shownOne = Record(on, "on");
  off.SetActive(false);

  // By default the inactive branch is left out; with true it counts, and Off wins as the earlier
  // child.
  EXPECT_EQ(&shownOne, root.GetComponentInChildren<LifeCycleRecorder>());
  EXPECT_EQ(&hiddenOne, root.GetComponentInChildren<LifeCycleRecorder>(true));
  std::vector<LifeCycleRecorder*> found;
  root.GetComponentsInChildren(found, true);
  EXPECT_THAT(found, ElementsAre(&hiddenOne, &shownOne));
  root.SetActive(false);
  // On still has its own flag set, but the inactive root switches off the whole tree, so the
  // default search finds nothing.
  EXPECT_EQ(nullptr, root.GetComponentInChildren<LifeCycleRecorder>());
}

// Starts each test with a loaded scene of two root trees: Dropped, which shares the scene's fate,
// and KeptParent with a recorded child, which a test can mark to be kept.
class DontDestroyOnLoadTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneManager::Register("First", [this](SceneBuild& build) {
      build.AddStep([this] {
        Record(SceneObject::Create("Dropped"), "dropped");
        SceneObject& parent = SceneObject::Create("KeptParent");
        Record(SceneObject::Create("KeptChild", &parent.transform), "child");
      });
    });
    // The build step has run by the time LoadScene returns, so a test can read the scene's roots
    // without stepping a frame first.
    first = SceneManager::LoadScene("First");
    ASSERT_NE(nullptr, first);
  }
  Scene* first = nullptr;
};

TEST_F(DontDestroyOnLoadTest, KeptTreeOutlivesItsSceneAndKeepsRunning) {
  // The roots come in the order of creation here, so index 1 is KeptParent, after Dropped. The
  // child is looked up before the mark, which takes its tree out of this scene.
  SceneObject* child = first->Roots()[1]->FindChild("KeptChild");
  ASSERT_NE(nullptr, child);
  // Marking a child keeps its whole tree.
  World::DontDestroyOnLoad(*child);
  EXPECT_EQ(SceneManager::PersistentScene(), child->GetScene());
  Step();
  Take();

  // The unload takes effect within the next frame, between the two passes: Dropped still gets its
  // Update, is then destroyed and misses LateUpdate, while the kept child goes through both.
  SceneManager::UnloadSceneAsync(first);
  Step();
  EXPECT_THAT(Take(), ElementsAre("dropped.Update", "child.Update", "dropped.OnDisable", "dropped.OnDestroy",
                                  "child.LateUpdate"));
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("First"));
  EXPECT_FALSE(child->IsDestroyed());
  Step();
  EXPECT_THAT(Take(), ElementsAre("child.Update", "child.LateUpdate"));
}

TEST_F(WorldTest, AnObjectBuiltWhileItsSceneLoadsWakesWhenMovedUnderALiveParent) {
  SceneObject& live = SceneObject::Create("Live");
  SceneManager::Register("Building", [&](SceneBuild& build) {
    build.AddStep([&] {
      SceneObject& built = SceneObject::Create("Built");
      Record(built, "built");
      built.SetParent(&live);
    });
  });
  SceneManager::LoadSceneAsync("Building");
  Step(5);
  // Checking for a superset leaves open in which of the five frames the load finishes and how many
  // updates follow; it matters only that the object woke and was updated.
  EXPECT_THAT(log, testing::IsSupersetOf({"built.Awake", "built.OnEnable", "built.Update"}));
}

TEST_F(DontDestroyOnLoadTest, ObjectMarkedWhileItsSceneIsBuiltWakesWithTheLoad) {
  // Stays null until the load runs the build step, so it is checked before it is used below.
  LifeCycleRecorder* early = nullptr;
  SceneManager::Register("Second", [&](SceneBuild& build) {
    build.AddStep([&] {
      SceneObject& object = SceneObject::Create("Early");
      early = &Record(object, "early");
      World::DontDestroyOnLoad(object);
    });
  });
  auto op = SceneManager::LoadSceneAsync("Second");
  Step(3);
  ASSERT_TRUE(op->IsDone());
  ASSERT_NE(nullptr, early);
  // The mark took the object out of Second while that scene was still being built. Waking just the
  // scene's own objects at the end of the load would miss it, so its state and calls are checked
  // here.
  EXPECT_EQ(SceneManager::PersistentScene(), early->Object().GetScene());
  EXPECT_TRUE(early->IsActiveAndEnabled());
  EXPECT_THAT(log, testing::IsSupersetOf({"early.Awake", "early.OnEnable", "early.Update"}));
}

}  // namespace
}  // namespace vel

namespace vel {
namespace {

// Components that do nothing each frame leave the frame's list; what does
// something in only one of the two passes keeps that pass.
class OnlyLate : public Component {
 public:
  explicit OnlyLate(int& calls) : calls(calls) {}

 protected:
  void LateUpdate() override { ++calls; }

 private:
  int& calls;
};

// The counterpart of OnlyLate: a component must not lose its Update because its LateUpdate does
// nothing.
class OnlyEarly : public Component {
 public:
  explicit OnlyEarly(int& calls) : calls(calls) {}

 protected:
  void Update() override { ++calls; }

 private:
  int& calls;
};

// Overrides neither pass, so after Start it has no work left in a frame. It must stay listed until
// then, or Start would never reach it.
class Quiet : public Component {
 public:
  explicit Quiet(int& starts) : starts(starts) {}

 protected:
  void Start() override { ++starts; }

 private:
  int& starts;
};

TEST_F(WorldTest, ComponentsKeepThePassesTheyUseWhenQuietOnesLeaveTheList) {
  int late = 0, early = 0, starts = 0;
  SceneObject& object = SceneObject::Create("Object");
  Quiet& quiet = object.AddComponent<Quiet>(starts);
  object.AddComponent<OnlyLate>(late);
  object.AddComponent<OnlyEarly>(early);
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(3, late);
  EXPECT_EQ(3, early);
  EXPECT_EQ(1, starts);
  // Switched off and on again, a quiet component stays out and starts no second time.
  quiet.SetEnabled(false);
  quiet.SetEnabled(true);
  object.SetActive(false);
  object.SetActive(true);
  for (int i = 0; i < 2; ++i) Step();
  // Two more frames take 3 to 5, so the switch off and on put each component back exactly once:
  // listed twice it would reach 7, lost it would stay at 3.
  EXPECT_EQ(5, late);
  EXPECT_EQ(5, early);
  EXPECT_EQ(1, starts);
}

// A resting component misses exactly the passes it asked to, both of its
// callbacks in each, and can tell afterwards how many went by.
TEST_F(WorldTest, ARestingComponentMissesItsPassesAndCountsThem) {
  SceneObject& object = SceneObject::Create("Object");
  Record(object, "a");
  LifeCycleRecorder& b = Record(object, "b");
  Step();
  Take();
  const std::int64_t before = World::PassesOver(b);
  World::Rest(b, 3);
  EXPECT_TRUE(World::Resting(b));
  for (int pass = 0; pass < 3; ++pass) {
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate")) << "pass " << pass;
  }
  // A frame counts as one pass although it has two callbacks: three missed frames add 3, not 6.
  // The fourth Step calls b again without any Wake.
  EXPECT_EQ(before + 3, World::PassesOver(b));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
  EXPECT_FALSE(World::Resting(b));
}

// Woken in the middle of a pass, a component further on is called in that
// very pass; one whose place the pass has gone by waits for the next Update.
// What each counts as gone over says the same.
TEST_F(WorldTest, AComponentWokenWithinAPassIsCalledThenOnlyIfItsTurnIsToCome) {
  SceneObject& object = SceneObject::Create("Object");
  LifeCycleRecorder& a = Record(object, "a");
  LifeCycleRecorder& b = Record(object, "b");
  LifeCycleRecorder& c = Record(object, "c");
  Step();
  Take();
  // Far longer than the two frames that follow, so only Wake can bring a and c back in this test.
  World::Rest(a, 100);
  World::Rest(c, 100);
  std::int64_t overA = 0, overB = 0, overC = 0;
  // b lies between a and c in the list, so its Update runs when the pass has left a behind and not
  // yet reached c. The counts are read before the Wake calls and so describe components still at
  // rest.
  b.onUpdate = [&] {
    overA = World::PassesOver(a);
    overB = World::PassesOver(b);
    overC = World::PassesOver(c);
    World::Wake(a);
    World::Wake(c);
  };
  const std::int64_t before = World::PassesOver(b);
  Step();
  EXPECT_THAT(Take(), ElementsAre("b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"))
      << "awake again, a is called from the late pass on";
  // The number taken from b serves for all three, because between frames they have the same count:
  // it tells how often a pass has gone by a component's place, not how often it was called.
  EXPECT_EQ(before + 1, overA) << "the pass went by a";
  EXPECT_EQ(before, overB) << "b is in its own pass";
  EXPECT_EQ(before, overC) << "the pass has yet to reach c";
  b.onUpdate = nullptr;
  // a is called ahead of b again, so a rest keeps a component's place in the list, unlike
  // disabling it.
  Step();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                  "c.LateUpdate"));
}

// A rest outlasts the list closing its gaps and runs longer than the passes
// the world keeps lists for, and comes back in its very pass.
TEST_F(WorldTest, ALongRestEndsOnItsPassThoughTheListClosesUp) {
  SceneObject& object = SceneObject::Create("Object");
  LifeCycleRecorder& a = Record(object, "a");
  LifeCycleRecorder& b = Record(object, "b");
  Step();
  Take();
  constexpr int REST = 2500;
  World::Rest(b, REST);
  // Leaves a gap ahead of b, so b's place can shift while it rests; its return must not depend on
  // the place it had when the rest began.
  a.SetEnabled(false);
  Take();
  // Frames 1 to 2500 pass over b, and the single Step after them is frame 2501, the first to call
  // it.
  Step(REST);
  EXPECT_THAT(Take(), IsEmpty());
  Step();
  EXPECT_THAT(Take(), ElementsAre("b.Update", "b.LateUpdate"));
  a.SetEnabled(true);
  // Five passes of rest would keep a out of the next frame. Switching it off and on drops the
  // rest, so it is called at once, and behind b, where it joined the list again.
  World::Rest(a, 5);
  a.SetEnabled(false);
  a.SetEnabled(true);
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"))
      << "disabling ends a rest";
}

}  // namespace
}  // namespace vel
