/*
 * Waits for the main scene's managers after loading has completed, then sets the screenshot path
 * for sharing and announces that the scene is ready.
 */
#include "core/Manager.h"

#include "config/GameConfig.h"
#include "core/LoadingManager.h"
#include "data/StorageManager.h"
#include "gameplay/GameManager.h"
#include "platform/Share.h"
#include "pools/PoolManager.h"
#include "services/ScreenRecordingManager.h"
#include "services/ScreenshotManager.h"
#include "ui/UIManager.h"

namespace vel {

void Manager::OnEnable() {
  LoadingManager::OnLoadingSceneCompleted.Add(this, [this] { StartRoutine(LocalInitSequence()); });
}

void Manager::OnDisable() { LoadingManager::OnLoadingSceneCompleted.Remove(this); }

const char* Manager::FirstUninitializedLocalManager() {
  if (!GameManager::Instance().initialized) return "GameManager";
  if (!UIManager::Instance().initialized) return "UIManager";
  if (!PoolManager::Instance().initialized) return "PoolManager";
  if (!ScreenshotManager::Instance().initialized) return "ScreenshotManager";
  if (!ScreenRecordingManager::Instance().initialized) return "ScreenRecordingManager";
  return "";
}

Routine Manager::LocalInitSequence() {
  while (*FirstUninitializedLocalManager() != '\0') co_await NextFrame{};
  // Each completed load starts another routine; this check lets only the first one to get here do
  // the set-up.
  if (allLocalManagersInitialized) co_return;
  allLocalManagersInitialized = true;
  if (!nativeShare) nativeShare = Object().GetComponent<NativeShare>();
  if (nativeShare) {
    // Set before the event below, so listeners find the path in place. The file name is appended
    // directly, so the folder must end in a separator.
    nativeShare->storagePath =
        StorageManager::Instance().GetSaveFolder() + std::string(GameConfig::SCREENSHOT_FILE_NAME);
  }
  OnLocalManagersInitialized.Raise();
}

}  // namespace vel
