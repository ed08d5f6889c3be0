#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace vel {

// Owner of every scene object and dispatcher of the component life cycle.
// Structural changes made while components are being iterated are deferred:
// new components join the update list after the current pass, destroyed
// objects are freed at the end of the frame.
class World {
 public:
  static SceneObject& CreateObject(std::string name, Transform* parent);
  static void Destroy(SceneObject& object);
  static void DontDestroyOnLoad(SceneObject& object);

  static void RunUpdate();
  static void RunLateUpdate();
  static void FlushDestroyed();
  // Destroys every object and scene; used between tests and at shutdown.
  static void Reset();

  template <class T>
  static T* FindObjectOfType() {
    for (const auto& object : objects) {
      if (object->IsDestroyed() || !IsLive(*object)) continue;
      if (T* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // The first live one that accept() takes.
  template <class T, class Accept>
  static T* FindObjectOfType(Accept accept) {
    for (const auto& object : objects) {
      if (object->IsDestroyed() || !IsLive(*object)) continue;
      if (T* t = object->GetComponent<T>(); t && accept(*t)) return t;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (const auto& object : objects) {
      if (object->IsDestroyed() || !IsLive(*object)) continue;
      for (const auto& c : object->Components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
    }
    return found;
  }

  static std::size_t ObjectCount();
  // Objects ever created since start or the last Reset; pools use it to show
  // that play creates nothing.
  static std::size_t CreatedCount() { return createdCount; }

  static bool IsLive(const SceneObject& object);
  static void EnableTree(SceneObject& object);
  static void DisableTree(SceneObject& object);
  static void EnableComponent(Component& component);
  static void DisableComponent(Component& component);

  static inline Event<SceneObject&> OnObjectDestroyed;

 private:
  static void DestroyTree(SceneObject& object);
  // Drops the slots of disabled components, keeping the update order.
  static void CompactUpdateList();
  static inline std::vector<std::unique_ptr<SceneObject>> objects;
  static inline std::vector<Component*> updateList;
  static inline std::size_t createdCount = 0;
  static inline bool freeing = false;
  // Most frames disable and destroy nothing; they skip the passes over every slot and object.
  static inline bool updateListHasGaps = false;
  static inline bool destroyedWaiting = false;
};

}  // namespace vel
