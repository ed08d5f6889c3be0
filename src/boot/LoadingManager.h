#pragma once
#include <memory>
#include <string>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"

namespace vel {

// Shows the loading canvas, waits for the global managers and loads the main
// scene behind the progress bar.
class LoadingManager : public GenericSingleton<LoadingManager> {
 public:
  static constexpr float progressBarMax = 385.0f;

  // Set by the loading scene.
  Image* overlayRect = nullptr;
  RectTransform* progressBar = nullptr;
  Text* progressLabel = nullptr;
  UIEventSystem* canvasEventSystem = nullptr;

  std::string sceneToLoad;
  Scene* nextScene = nullptr;
  bool managersLoaded = false;

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RemoveHandlers();
  Routine WaitForManagers();
  Routine LoadMainScene();
  Routine UnloadLoadingScene();
  void SwitchToNextScene();
  void SetProgress(float progress);
  std::shared_ptr<AsyncOperation> loading;
};

}  // namespace vel
