/*
 * Exercises a manager type that has one registered instance: made on request, initialised once,
 * kept when its scene is unloaded and replaced once destroyed. ProbeManager counts its Init runs
 * in a static, which lets a test tell a reused instance from a second initialisation, while
 * LateManager leaves Init alone. Objects are marked destroyed at once, but the tests step a frame
 * before they count what is left, and an asynchronous scene load needs two frames.
 */
#include "framework/GenericSingleton.h"

#include <gtest/gtest.h>

#include "../platform/FrameFixture.h"
#include "platform/Scene.h"

namespace vel {
namespace {

// A manager that is ready as soon as its Init has run.
class ProbeManager : public GenericSingleton<ProbeManager> {
 public:
  // Being static, the count spans the managers made during a test and would carry over into the
  // next one, so SetUp has to clear it.
  static inline int inits = 0;

 protected:
  void Init() override {
    ++inits;
    // The base does not raise this flag by itself, as LateManager shows, so a manager that is
    // ready at once must do so in Init.
    initialized = true;
  }
};

// A manager that becomes ready later, when what it waits for arrives.
class LateManager : public GenericSingleton<LateManager> {};

class GenericSingletonTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    ProbeManager::inits = 0;
  }
};

TEST_F(GenericSingletonTest, InstanceCreatesANamedManagerWhenNoneExists) {
  EXPECT_FALSE(ProbeManager::Exists());
  ProbeManager& probe = ProbeManager::Instance();
  EXPECT_TRUE(ProbeManager::Exists());
  EXPECT_EQ("ProbeManager", probe.Object().name);
  EXPECT_EQ(1, ProbeManager::inits) << "it initialises on the spot";
  EXPECT_TRUE(probe.initialized);
  EXPECT_EQ(SceneManager::PersistentScene(), probe.Object().GetScene());
  EXPECT_EQ(&probe, &ProbeManager::Instance());
  // Two requests have been made by now, so a count of 1 also shows that the second one created
  // nothing.
  EXPECT_EQ(1u, World::ObjectCount());
  EXPECT_EQ("GenericSingletonTest", ReadableTypeName(typeid(GenericSingletonTest)));
}

TEST_F(GenericSingletonTest, ManagerStartsNotInitialisedUntilItSaysSo) {
  LateManager& late = LateManager::Instance();
  EXPECT_FALSE(late.initialized);
  late.initialized = true;
  EXPECT_TRUE(LateManager::Instance().initialized);
}

TEST_F(GenericSingletonTest, SecondManagerOfATypeDestroysItselfAtOnce) {
  SceneObject& firstObject = SceneObject::Create("First");
  ProbeManager& first = firstObject.AddComponent<ProbeManager>();
  SceneObject& secondObject = SceneObject::Create("Second");
  secondObject.AddComponent<ProbeManager>();
  // Asked before any frame has run: the duplicate's whole object is marked destroyed within
  // AddComponent, and inits staying at 1 shows that its Init was skipped.
  EXPECT_TRUE(secondObject.IsDestroyed());
  EXPECT_FALSE(firstObject.IsDestroyed());
  EXPECT_EQ(1, ProbeManager::inits);
  Step();
  EXPECT_EQ(&first, &ProbeManager::Instance()) << "the duplicate's end leaves the registration alone";
  EXPECT_EQ(1u, World::ObjectCount());
}

TEST_F(GenericSingletonTest, CopyInASceneLoadedLaterGivesWayToTheRegisteredOne) {
  ProbeManager& registered = ProbeManager::Instance();
  SceneManager::Register("Copy", [](SceneBuild& build) {
    build.AddStep([] { SceneObject::Create("ProbeCopy").AddComponent<ProbeManager>(); });
  });
  auto op = SceneManager::LoadSceneAsync("Copy");
  Step(2);
  ASSERT_TRUE(op->IsDone());
  // The load is done after two frames; one more passes before the scene's roots are checked, so
  // that the rejected copy has left them.
  Step();
  EXPECT_EQ(&registered, &ProbeManager::Instance());
  EXPECT_EQ(1, ProbeManager::inits);
  EXPECT_TRUE(SceneManager::GetSceneByName("Copy")->Roots().empty());
}

TEST_F(GenericSingletonTest, ManagersOutliveTheSceneTheyWereMadeIn) {
  SceneManager::Register("Home", [](SceneBuild& build) {
    build.AddStep([] { SceneObject::Create("Probe").AddComponent<ProbeManager>(); });
  });
  Scene* home = SceneManager::LoadScene("Home");
  ProbeManager& probe = ProbeManager::Instance();
  EXPECT_EQ("Probe", probe.Object().name) << "the scene's own manager is the registered one";
  SceneManager::UnloadSceneAsync(home);
  Step(2);
  EXPECT_FALSE(probe.Object().IsDestroyed());
  EXPECT_EQ(&probe, &ProbeManager::Instance());
}

TEST_F(GenericSingletonTest, DestroyedManagerIsReplacedOnTheNextRequest) {
  SceneObject::Destroy(ProbeManager::Instance().Object());
  Step();
  EXPECT_FALSE(ProbeManager::Exists());
  EXPECT_TRUE(ProbeManager::Instance().initialized);
  // One run for the destroyed manager and one for its replacement.
  EXPECT_EQ(2, ProbeManager::inits);
}

TEST_F(GenericSingletonTest, ManagerAskedForWhileItsSceneIsBuiltWakesWithTheScene) {
  ProbeManager* asked = nullptr;
  SceneManager::Register("Building", [&](SceneBuild& build) {
    build.AddStep([&] {
      // The request comes from inside a build step. The second call returning the same pointer
      // while inits is still 0 shows that registration does not wait for Init.
      asked = &ProbeManager::Instance();
      EXPECT_EQ(0, ProbeManager::inits) << "nothing wakes before the scene does";
      EXPECT_EQ(asked, &ProbeManager::Instance());
    });
  });
  auto op = SceneManager::LoadSceneAsync("Building");
  Step(2);
  ASSERT_TRUE(op->IsDone());
  ASSERT_NE(nullptr, asked);
  EXPECT_EQ(asked, &ProbeManager::Instance());
  EXPECT_FALSE(asked->Object().IsDestroyed());
  EXPECT_EQ(1, ProbeManager::inits);
}

}  // namespace
}  // namespace vel
