#include "pools/PoolManager.h"

#include "core/LoadingManager.h"

namespace vel {

void PoolManager::OnEnable() {
  LoadingManager::OnLoadingSceneCompleted.Add(this, [this] { BuildPools(); });
}

void PoolManager::OnDisable() { LoadingManager::OnLoadingSceneCompleted.Remove(this); }

void PoolManager::BuildPools() {
  if (poolsBuilt) return;
  poolsBuilt = true;
  OnPoolsInitialized.Raise();
}

}  // namespace vel
