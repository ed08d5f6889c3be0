#pragma once
#include <vector>

#include "framework/GenericSingleton.h"

namespace vel {

class GameManager;
class UIManager;
class PoolManager;
class DebugManager;
class ScreenshotManager;
class ScreenRecordingManager;
class NativeShare;

// The main scene's hub: waits for the scene-local managers once the main
// scene has replaced the loading scene.
class Manager : public GenericSingleton<Manager> {
 public:
  // Set by the main scene.
  GameManager* gameManager = nullptr;
  UIManager* uiManager = nullptr;
  PoolManager* poolManager = nullptr;
  DebugManager* debugManager = nullptr;
  ScreenshotManager* screenshotManager = nullptr;
  ScreenRecordingManager* screenRecordingManager = nullptr;
  NativeShare* nativeShare = nullptr;

  bool AllLocalManagersInitialized() const { return allLocalManagersInitialized; }
  static const char* FirstUninitializedLocalManager();
  // Takes the references to the main scene's managers from those just created.
  void ReferTo(const std::vector<Component*>& created);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine LocalInitSequence();
  bool allLocalManagersInitialized = false;
};

}  // namespace vel
