#pragma once
#include "platform/SceneObject.h"
#include "pools/GenericPool.h"
#include "pools/PoolObject.h"

namespace vel {

// A pool of whole scene objects cloned from a template: idle objects are
// inactive, handed-out objects active.
class GameObjectPool : public GenericPool<SceneObject*> {
 public:
  GameObjectPool(const SceneTemplate& prefab, int initialSize, Callback recycler = {})
      : GenericPool(
            prefab ? Maker([prefab] { return &prefab(); }) : Maker(), Maker(), std::move(recycler),
            [](SceneObject* o) { o->SetActive(false); }, [](SceneObject* o) { o->SetActive(true); },
            initialSize) {}
};

}  // namespace vel
