/*
 * Takes the game from the loading canvas to the main scene. A canvas update starts
 * WaitForManagers, which polls managersLoaded until the global managers' event has set it.
 * LoadMainScene then loads with activation held back, and SwitchToNextScene makes the new scene
 * active, starts unloading the old one and raises the event that Manager listens for.
 */
#include "boot/LoadingManager.h"

#include <cmath>

#include "config/GameConfig.h"
#include "framework/StartupEvents.h"
#include "platform/Tween.h"
#include "ui/CanvasConfig.h"

namespace vel {

void LoadingManager::Init() {
  if (overlayRect) overlayRect->Object().SetActive(false);
  if (progressBar) progressBar->sizeDelta.x = 1.0f;
  if (progressLabel) progressLabel->text = "0%";
  sceneToLoad = std::string(GameConfig::MAIN_SCENE);
}

void LoadingManager::OnEnable() {
  StartupEvents::OnGlobalManagersInitialized.Add(this, [this] { managersLoaded = true; });
  CanvasConfig::OnCanvasConfigUpdated.Add(this, [this] {
    StartRoutine(WaitForManagers());
    // This manager is itself awaited in the global roster, so GlobalInitSequence keeps waiting,
    // and OnGlobalManagersInitialized is not raised, until this is set.
    initialized = true;
  });
}

void LoadingManager::OnDisable() { RemoveHandlers(); }

void LoadingManager::RemoveHandlers() {
  StartupEvents::OnGlobalManagersInitialized.Remove(this);
  CanvasConfig::OnCanvasConfigUpdated.Remove(this);
}

Routine LoadingManager::WaitForManagers() {
  co_await NextFrame{};
  while (!managersLoaded) co_await NextFrame{};
  StartRoutine(LoadMainScene());
}

// Rounds the percentage up but not the bar: 0.123 shows 13% and a width of about 47.4 out of 385.
void LoadingManager::SetProgress(float progress) {
  if (progressLabel)
    progressLabel->text = std::to_string(static_cast<int>(std::ceil(progress * 100.0f))) + "%";
  if (progressBar) progressBar->sizeDelta.x = progress * progressBarMax;
}

Routine LoadingManager::LoadMainScene() {
  if (canvasEventSystem) canvasEventSystem->SetEnabled(false);
  // From here on a further canvas update no longer starts another wait and load.
  RemoveHandlers();

  loading = SceneManager::LoadSceneAsync(sceneToLoad);
  loading->allowSceneActivation = false;
  loading->priority = 20;
  while (true) {
    const float progress = loading->Progress();
    SetProgress(progress);
    // Held-back activation stops the progress at 0.9.
    if (progress >= 0.9f) {
      loading->allowSceneActivation = true;
      break;
    }
    co_await NextFrame{};
  }

  nextScene = SceneManager::GetSceneByName(sceneToLoad);
  if (!nextScene) co_return;
  while (!loading->IsDone()) co_await NextFrame{};

  // The loop above leaves off once progress reaches 0.9, so the full bar is set by hand.
  if (progressBar) progressBar->sizeDelta.x = progressBarMax;
  if (progressLabel) progressLabel->text = "100%";
  // Without an overlay there is nothing to blend, and the road goes on at once.
  if (!overlayRect) {
    SwitchToNextScene();
    co_return;
  }
  overlayRect->Object().SetActive(true);
  Tweens::ColorTo(overlayRect->Object(), Color::From(GameConfig::COLOR_TRANSITION_FULL), 0.5f)
      .SetEase(Ease::IN_OUT_SINE)
      .SetOnComplete([this] { SwitchToNextScene(); });
}

void LoadingManager::SwitchToNextScene() {
  // If the scene cannot be made active, the loading scene stays and the completion event is not
  // raised.
  if (!SceneManager::SetActiveScene(nextScene)) return;
  StartRoutine(UnloadLoadingScene());
  StartupEvents::OnLoadingSceneCompleted.Raise();
}

Routine LoadingManager::UnloadLoadingScene() {
  Scene* loadingScene = SceneManager::GetSceneByName(std::string(GameConfig::LOADING_SCENE));
  if (!loadingScene) co_return;
  auto unload = SceneManager::UnloadSceneAsync(loadingScene);
  unload->priority = 100;
  while (!unload->IsDone()) co_await NextFrame{};
}

}  // namespace vel
