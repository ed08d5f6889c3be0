/*
 * Drives a loading manager by raising the start-up events by hand and stepping frames, with no
 * whole game around it. Boot registers the scenes and opens the loading one, whose build step
 * creates the manager and stores it in the fixture. The tests then raise the canvas event and the
 * global managers' event, and step frames while the label texts are collected. A handler added in
 * SetUp notes the frame and the active scene at each completion, and the tests compare those notes
 * with the state that is left.
 */
#include "boot/LoadingManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/FrameFixture.h"
#include "config/GameConfig.h"
#include "framework/StartupEvents.h"
#include "platform/Scene.h"
#include "ui/CanvasConfig.h"

namespace vel {
namespace {

// The loading manager on its own: a small loading scene and a main scene of a
// few build steps, with the events it waits for raised by the test.
class LoadingManagerTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    GameConfig::Initialize("test.vellorin");
    // The active scene is read inside the handler because the tests look at it only after more
    // frames, when the state at the moment of completion has passed.
    StartupEvents::OnLoadingSceneCompleted.Add(this, [this] {
      completions.push_back(Time::frameCount);
      Scene* active = SceneManager::GetActiveScene();
      activeAtCompletion = active ? active->Name() : "";
    });
  }
  void TearDown() override {
    // The event outlives the fixture and its handler captures this, so a handler left behind would
    // run on a destroyed fixture in a later test.
    StartupEvents::OnLoadingSceneCompleted.Remove(this);
    FrameFixture::TearDown();
  }

  void Boot(bool withOverlay, bool withMainScene) {
    SceneManager::Register("Loading", [this, withOverlay](SceneBuild& build) {
      build.AddStep([this, withOverlay] {
        // This pointer is filled when the build step runs, not when the scene is registered, so it
        // stays null until LoadScene has got that far.
        loading = &SceneObject::Create("LoadingManager").AddComponent<LoadingManager>();
        loading->progressBar = &SceneObject::Create("Bar").AddComponent<RectTransform>();
        loading->progressLabel = &SceneObject::Create("Label").AddComponent<Text>();
        if (withOverlay) {
          loading->overlayRect = &SceneObject::Create("Overlay").AddComponent<Image>();
          loading->overlayRect->color = Color::From(GameConfig::COLOR_TRANSITION_TRANSPARENT);
        }
      });
    });
    if (withMainScene) {
      SceneManager::Register("Main", [](SceneBuild& build) {
        // Four equal steps put the load at quarters. With 90% standing for a loaded scene, the
        // label passes through 22.5, 45, 67.5 and 90, shown as 23%, 45%, 68% and 90%.
        for (int i = 0; i < 4; ++i) build.AddStep([] { SceneObject::Create("Street"); });
      });
    }
    SceneManager::LoadScene("Loading");
    ASSERT_NE(nullptr, loading);
  }

  // Steps frames, noting the label each time it changes while the loading scene is there.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      // The label goes away with the loading scene, so it is not read after that. The remaining
      // frames are still stepped, to show what happens after the switch.
      if (!SceneManager::GetSceneByName("Loading")) continue;
      const std::string& text = loading->progressLabel->text;
      if (labels.empty() || labels.back() != text) labels.push_back(text);
    }
  }

  LoadingManager* loading = nullptr;
  std::vector<std::string> labels;
  std::vector<long> completions;
  std::string activeAtCompletion;
};

TEST_F(LoadingManagerTest, StartsHiddenAtZeroAndWaitsForTheManagers) {
  Boot(true, true);
  EXPECT_EQ("Main", loading->sceneToLoad);
  EXPECT_EQ("0%", loading->progressLabel->text);
  EXPECT_FLOAT_EQ(1.0f, loading->progressBar->sizeDelta.x);
  EXPECT_FALSE(loading->overlayRect->Object().ActiveSelf());
  EXPECT_FALSE(loading->initialized);

  CanvasConfig::OnCanvasConfigUpdated.Raise();
  EXPECT_TRUE(loading->initialized) << "ready once its canvas is laid out";
  Run(60);
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Main")) << "nothing loads before the global managers";
  EXPECT_TRUE(completions.empty());
}

TEST_F(LoadingManagerTest, LoadsTheMainSceneBehindTheBarAndLeavesTheLoadingScene) {
  Boot(true, true);
  CanvasConfig::OnCanvasConfigUpdated.Raise();
  StartupEvents::OnGlobalManagersInitialized.Raise();
  Run(120);

  ASSERT_EQ(1u, completions.size());
  EXPECT_EQ("Main", activeAtCompletion);
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Loading"));
  EXPECT_FALSE(loading->Object().IsDestroyed()) << "the manager outlives its scene";
  EXPECT_THAT(labels, testing::ElementsAre("0%", "23%", "45%", "68%", "90%", "100%"));

  // The handlers went with the load: the events again start nothing new.
  CanvasConfig::OnCanvasConfigUpdated.Raise();
  StartupEvents::OnGlobalManagersInitialized.Raise();
  Run(120);
  EXPECT_EQ(1u, completions.size());
  // A second load would show up here as an extra scene even if it never reached its completion.
  EXPECT_EQ(1u, SceneManager::LoadedScenes().size());
}

TEST_F(LoadingManagerTest, OverlayBlendsToTheTransitionColourBeforeTheSwitch) {
  Boot(true, true);
  CanvasConfig::OnCanvasConfigUpdated.Raise();
  StartupEvents::OnGlobalManagersInitialized.Raise();
  long fullAt = -1;
  // Stops in the very frame of completion, so the overlay colour and bar width checked below are
  // those at the switch.
  for (int i = 0; i < 120 && completions.empty(); ++i) {
    Step();
    // Keeps only the first frame that shows 100%, since the label stays there while the overlay
    // blends.
    if (fullAt < 0 && loading->progressLabel->text == "100%") fullAt = Time::frameCount;
  }
  ASSERT_EQ(1u, completions.size());
  // Half a second of blending: 30 tween steps, the first in the frame the blend began.
  EXPECT_EQ(fullAt + 29, completions[0]);
  const Color full = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  const Color shown = loading->overlayRect->color;
  EXPECT_NEAR(full.a, shown.a, 1e-4);
  EXPECT_NEAR(full.b, shown.b, 1e-4);
  EXPECT_FLOAT_EQ(LoadingManager::progressBarMax, loading->progressBar->sizeDelta.x);
}

TEST_F(LoadingManagerTest, WithoutAnOverlayTheRoadStillGoesOn) {
  Boot(false, true);
  CanvasConfig::OnCanvasConfigUpdated.Raise();
  StartupEvents::OnGlobalManagersInitialized.Raise();
  Run(60);
  ASSERT_EQ(1u, completions.size());
  EXPECT_EQ("Main", activeAtCompletion);
}

// With no scene registered as "Main", both events still arrive, but the load must neither report
// completion nor reach 100%.
TEST_F(LoadingManagerTest, MissingMainSceneLeavesTheLoadingScreenUp) {
  Boot(true, false);
  CanvasConfig::OnCanvasConfigUpdated.Raise();
  StartupEvents::OnGlobalManagersInitialized.Raise();
  Run(120);
  EXPECT_TRUE(completions.empty());
  ASSERT_NE(nullptr, SceneManager::GetActiveScene());
  EXPECT_EQ("Loading", SceneManager::GetActiveScene()->Name());
  EXPECT_NE("100%", loading->progressLabel->text);
}

}  // namespace
}  // namespace vel
