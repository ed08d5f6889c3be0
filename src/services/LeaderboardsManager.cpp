#include "services/LeaderboardsManager.h"

#include "data/StorageManager.h"

namespace vel {

void LeaderboardsManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { initialized = true; });
}

void LeaderboardsManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

}  // namespace vel
