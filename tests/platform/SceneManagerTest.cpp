/*
 * Checks how scenes are registered, loaded, made active and unloaded, judged by operation state,
 * object counts and a log of life cycle callbacks. RegisterScene gives the manager a builder whose
 * steps make recorded objects; loading runs those steps, and the recorders write lines such as
 * "B0.OnDestroy" to the fixture's log. Take empties that log, so a test calls it before the action
 * it wants to watch. Async operations need Step to move on, apart from requests for an unknown or
 * null scene, which are done at once.
 */
#include "platform/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "LifeCycleRecorder.h"

namespace vel {
namespace {

using test::LifeCycleRecorder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class SceneManagerTest : public test::FrameFixture {
 protected:
  // A scene of `steps` build steps, each making one recorded object.
  void RegisterScene(const std::string& name, int steps) {
    // The name and count are copied because the builder runs later, when the scene is loaded,
    // after this call has returned; the steps copy their index i for the same reason.
    SceneManager::Register(name, [this, name, steps](SceneBuild& build) {
      for (int i = 0; i < steps; ++i) {
        build.AddStep([this, name, i] {
          const std::string tag = name + std::to_string(i);
          SceneObject::Create(tag).AddComponent<LifeCycleRecorder>(log, tag);
        });
      }
    });
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

TEST_F(SceneManagerTest, AdditiveLoadBuildsOneStepAFrameAndHoldsActivation) {
  RegisterScene("Base", 1);
  Scene* base = SceneManager::LoadScene("Base");
  RegisterScene("Extra", 4);
  Take();

  auto op = SceneManager::LoadSceneAsync("Extra");
  // Set before the first Step, so the load cannot activate the scene ahead of the flag.
  op->allowSceneActivation = false;
  Scene* extra = SceneManager::GetSceneByName("Extra");
  ASSERT_NE(nullptr, extra);
  EXPECT_FALSE(extra->IsLoaded());

  std::vector<float> progress;
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    progress.push_back(op->Progress());
  }
  // Building fills the first 0.9 of the progress: one of four steps a frame gives 0.9 / 4 = 0.225,
  // then 0.45, 0.675 and 0.9, where it stays while activation is held.
  EXPECT_THAT(progress, ElementsAre(0.225f, 0.45f, testing::FloatEq(0.675f), 0.9f, 0.9f, 0.9f));
  EXPECT_FALSE(op->IsDone());
  EXPECT_FALSE(extra->IsLoaded());
  EXPECT_EQ(4u, extra->Roots().size());
  // Objects of a scene that is not active yet get no callbacks.
  EXPECT_THAT(Take(), testing::Each(testing::StartsWith("Base0.")));
  EXPECT_THAT(SceneManager::LoadedScenes(), Not(Contains(extra)));

  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(1.0f, op->Progress());
  EXPECT_TRUE(extra->IsLoaded());
  // Base0 may log in the same frame, so the check asks for a superset.
  EXPECT_THAT(Take(),
              testing::IsSupersetOf({"Extra0.Awake", "Extra0.OnEnable", "Extra3.Awake", "Extra3.OnEnable"}));
  EXPECT_THAT(SceneManager::LoadedScenes(), ElementsAre(base, extra));
  // Loading additively leaves the active scene alone.
  EXPECT_EQ(base, SceneManager::GetActiveScene());
}

TEST_F(SceneManagerTest, ActiveSceneReceivesNewObjects) {
  RegisterScene("A", 0);
  RegisterScene("B", 0);
  Scene* a = SceneManager::LoadScene("A");
  auto op = SceneManager::LoadSceneAsync("B");
  Scene* b = SceneManager::GetSceneByName("B");

  EXPECT_FALSE(SceneManager::SetActiveScene(b)) << "a scene still loading cannot be active";
  EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
  EXPECT_EQ(a, SceneManager::GetActiveScene());
  Step();
  ASSERT_TRUE(op->IsDone());
  EXPECT_TRUE(SceneManager::SetActiveScene(b));
  EXPECT_EQ(b, SceneManager::GetActiveScene());
  EXPECT_EQ(b, SceneObject::Create("New").GetScene());
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsWithinAFrame) {
  RegisterScene("A", 2);
  RegisterScene("B", 1);
  Scene* a = SceneManager::LoadScene("A");
  // LoadScene keeps A loaded but makes B the active scene; the checks after the unload rest on
  // both.
  Scene* b = SceneManager::LoadScene("B");
  Take();

  auto op = SceneManager::UnloadSceneAsync(b);
  EXPECT_FALSE(op->IsDone());
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_THAT(Take(), testing::IsSupersetOf({"B0.OnDisable", "B0.OnDestroy"}));
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("B"));
  EXPECT_EQ(nullptr, SceneManager::GetActiveScene()) << "the unloaded scene was the active one";
  EXPECT_THAT(SceneManager::LoadedScenes(), ElementsAre(a));
  EXPECT_EQ(2u, World::ObjectCount());
}

TEST_F(SceneManagerTest, AChildLeavingItsTreeDuringTheUnloadGoesWithTheScene) {
  SceneManager::Register("Leaving", [this](SceneBuild& build) {
    build.AddStep([this] {
      SceneObject& root = SceneObject::Create("Root");
      SceneObject& kid = SceneObject::Create("Kid", &root.transform);
      // Detaching from OnDisable takes the kid out of the root's tree in the middle of the unload,
      // so destroying the tree alone would miss it. The capture refers to the scene object itself,
      // which outlives this build step.
      kid.AddComponent<LifeCycleRecorder>(log, "kid").onDisable = [&kid] { kid.SetParent(nullptr); };
    });
  });
  Scene* scene = SceneManager::LoadScene("Leaving");
  const std::size_t before = World::ObjectCount();
  Step();
  Take();
  SceneManager::UnloadSceneAsync(scene);
  Step(2);
  EXPECT_THAT(Take(), testing::IsSupersetOf({"kid.OnDisable", "kid.OnDestroy"}));
  EXPECT_EQ(before - 2, World::ObjectCount());
}

TEST_F(SceneManagerTest, UnloadingTheSameSceneTwiceFinishesBoth) {
  RegisterScene("A", 1);
  RegisterScene("B", 1);
  SceneManager::LoadScene("A");
  Scene* b = SceneManager::LoadScene("B");
  auto first = SceneManager::UnloadSceneAsync(b);
  auto second = SceneManager::UnloadSceneAsync(b);
  Step();
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(1u, World::ObjectCount());
}

TEST_F(SceneManagerTest, UnloadingASceneStillLoadingEndsTheLoad) {
  RegisterScene("Slow", 3);
  auto load = SceneManager::LoadSceneAsync("Slow");
  Step();
  // One of three build steps has run, so a half-built scene is dropped. The load must finish as
  // well, or code waiting on it would wait for ever.
  auto unload = SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Slow"));
  Step(3);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Slow"));
  EXPECT_EQ(0u, World::ObjectCount());
  EXPECT_THAT(Take(), IsEmpty()) << "nothing of the dropped scene ever woke";
}

TEST_F(SceneManagerTest, UnknownScenesLoadNothing) {
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Nowhere"));
  EXPECT_EQ(nullptr, SceneManager::LoadScene("Nowhere"));
  EXPECT_TRUE(SceneManager::UnloadSceneAsync(nullptr)->IsDone());
  EXPECT_FALSE(SceneManager::IsRegistered("Nowhere"));
}

TEST_F(SceneManagerTest, PersistentSceneCannotBeUnloaded) {
  SceneObject& kept = SceneObject::Create("Kept");
  World::DontDestroyOnLoad(kept);
  auto op = SceneManager::UnloadSceneAsync(SceneManager::PersistentScene());
  Step();
  // The operation ends even though the request is refused, so a caller waiting on it goes on.
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(kept.IsDestroyed());
}

// A component that starts loading another scene the moment it wakes.
class ChainLoader : public Component {
 public:
  explicit ChainLoader(std::string next) : next(std::move(next)) {}
  std::shared_ptr<AsyncOperation> op;

 protected:
  // Runs while the manager is still activating the scene that holds this component, so a second
  // load is added in the middle of the first.
  void OnEnable() override { op = SceneManager::LoadSceneAsync(next); }

 private:
  std::string next;
};

TEST_F(SceneManagerTest, SceneMayStartLoadingAnotherWhenItWakes) {
  ChainLoader* loader = nullptr;
  SceneManager::Register("First", [&](SceneBuild& build) {
    build.AddStep([&] { loader = &SceneObject::Create("Loader").AddComponent<ChainLoader>("Second"); });
  });
  RegisterScene("Second", 2);
  auto op = SceneManager::LoadSceneAsync("First");
  // One frame covers both the only build step and the activation, so the loader has already woken
  // and asked for the second scene.
  Step();
  ASSERT_TRUE(op->IsDone());
  ASSERT_NE(nullptr, loader);
  ASSERT_TRUE(loader->op);
  Step(3);
  EXPECT_TRUE(loader->op->IsDone());
  Scene* second = SceneManager::GetSceneByName("Second");
  ASSERT_NE(nullptr, second);
  EXPECT_TRUE(second->IsLoaded());
}

TEST_F(SceneManagerTest, SceneWithoutStepsLoadsOnTheNextFrame) {
  RegisterScene("Empty", 0);
  auto op = SceneManager::LoadSceneAsync("Empty");
  EXPECT_THAT(Take(), IsEmpty());
  // Even with nothing to build, the load is finished by a frame and not by the call.
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(SceneManager::GetSceneByName("Empty")->IsLoaded());
}

}  // namespace
}  // namespace vel
