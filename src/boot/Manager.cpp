/*
 * Waits for the main scene's own managers and announces when they are ready.
 * OnLoadingSceneCompleted starts LocalInitSequence, which polls the local roster once a frame and
 * raises OnLocalManagersInitialized the first time it finds none unready. ReferTo works apart from
 * this and fills the manager pointers from a list of created components.
 */
#include "boot/Manager.h"

#include "boot/DebugManager.h"
#include "boot/ManagerRoster.h"
#include "config/GameConfig.h"
#include "data/StorageManager.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "platform/Share.h"
#include "pools/PoolManager.h"
#include "services/ScreenRecordingManager.h"
#include "services/ScreenshotManager.h"
#include "ui/UIManager.h"

namespace vel {

void Manager::OnEnable() {
  StartupEvents::OnLoadingSceneCompleted.Add(this, [this] { StartRoutine(LocalInitSequence()); });
}

void Manager::OnDisable() { StartupEvents::OnLoadingSceneCompleted.Remove(this); }

const char* Manager::FirstUninitializedLocalManager() { return FirstUninitialized(LocalManagers()); }

// A manager absent from the list leaves its pointer null.
void Manager::ReferTo(const std::vector<Component*>& created) {
  gameManager = FindCreated<GameManager>(created);
  uiManager = FindCreated<UIManager>(created);
  poolManager = FindCreated<PoolManager>(created);
  debugManager = FindCreated<DebugManager>(created);
  screenshotManager = FindCreated<ScreenshotManager>(created);
  screenRecordingManager = FindCreated<ScreenRecordingManager>(created);
}

Routine Manager::LocalInitSequence() {
  while (*FirstUninitializedLocalManager() != '\0') co_await NextFrame{};
  if (allLocalManagersInitialized) co_return;
  allLocalManagersInitialized = true;
  if (!nativeShare) nativeShare = Object().GetComponent<NativeShare>();
  if (nativeShare) {
    nativeShare->storagePath =
        StorageManager::Instance().GetSaveFolder() + std::string(GameConfig::SCREENSHOT_FILE_NAME);
  }
  // Raised last, so handlers find the flag set and the share path filled in.
  StartupEvents::OnLocalManagersInitialized.Raise();
}

}  // namespace vel
