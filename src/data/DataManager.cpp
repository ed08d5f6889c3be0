#include "data/DataManager.h"

#include "data/StorageManager.h"

namespace vel {

void DataManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { OnStorageManagerInitialized(); });
}

void DataManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

void DataManager::OnStorageManagerInitialized() {
  if (initialized) return;
  initialized = true;
  OnDataManagerInitialized.Raise();
}

}  // namespace vel
