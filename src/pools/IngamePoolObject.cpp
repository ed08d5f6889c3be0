#include "pools/IngamePoolObject.h"

#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "pools/PoolManager.h"

namespace vel {

BoxCollider* IngamePoolObject::Trigger() {
  if (!trigger) trigger = Object().GetComponent<BoxCollider>();
  return trigger;
}

void IngamePoolObject::GiveBack(Transform& root) {
  active = false;
  // Put to rest where it is, so that its triggers leave their row's list
  // directly; detached as it stands, as whoever takes it next places it afresh.
  root.Object().SetActive(false);
  root.SetParent(nullptr, false);
  PoolManager::Instance().ReturnInGameObject(ingameObject, root.Object());
}

}  // namespace vel
