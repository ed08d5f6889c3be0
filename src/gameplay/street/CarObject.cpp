#include "gameplay/street/CarObject.h"

#include "platform/SceneObject.h"
#include "pools/PoolManager.h"

namespace vel {

void CarObject::Awake() {
  if (!carTransform) carTransform = &GetTransform();
}

void CarObject::ReturnToPool() {
  active = false;
  carTransform->SetParent(nullptr, true);
  PoolManager::Instance().ReturnInGameObject(ingameObject, carTransform->Object());
  carTransform->Object().SetActive(false);
}

}  // namespace vel
