#include "services/AchievementsManager.h"

#include "data/StorageManager.h"

namespace vel {

void AchievementsManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { initialized = true; });
}

void AchievementsManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

}  // namespace vel
