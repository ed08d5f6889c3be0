/*
 * Sets the manager's initialized flag once storage raises its event, listening only between
 * OnEnable and OnDisable.
 */
#include "data/LocalizationManager.h"

#include "data/StorageManager.h"

namespace vel {

void LocalizationManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { initialized = true; });
}

void LocalizationManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

}  // namespace vel
