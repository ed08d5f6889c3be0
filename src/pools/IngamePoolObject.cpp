#include "pools/IngamePoolObject.h"

#include "platform/SceneObject.h"
#include "pools/PoolManager.h"

namespace vel {

void IngamePoolObject::GiveBack(Transform& root) {
  active = false;
  root.SetParent(nullptr, true);
  PoolManager::Instance().ReturnInGameObject(ingameObject, root.Object());
  root.Object().SetActive(false);
}

}  // namespace vel
