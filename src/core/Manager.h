#pragma once
#include "core/GenericSingleton.h"
#include "platform/Event.h"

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

  static inline Event<> OnLocalManagersInitialized;

  bool AllLocalManagersInitialized() const { return allLocalManagersInitialized; }
  static const char* FirstUninitializedLocalManager();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine LocalInitSequence();
  bool allLocalManagersInitialized = false;
};

}  // namespace vel
