#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UpdateSlots.h"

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

  // A component with nothing to do for a while rests: the next `passes`
  // update passes call neither its Update nor its LateUpdate, and the one
  // after calls both again. Waking it brings it back at once, within the pass
  // going on if that has not reached it yet.
  static void Rest(Component& component, std::int64_t passes);
  static void Wake(Component& component);
  static bool Resting(const Component& component);
  // Update passes that have gone over the component's place in the list,
  // whether they called it or let it rest: a resting component reckons from
  // it the frames it slept through.
  static std::int64_t PassesOver(const Component& component);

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
  static void AddToUpdateList(Component& component);
  static void RemoveFromUpdateList(std::size_t slot);
  static bool InUpdateList(const Component& component);
  static inline std::vector<std::unique_ptr<SceneObject>> objects;
  static inline std::vector<Component*> updateList;
  static inline UpdateSlots slots;               // which of the list rest
  static inline std::int64_t passes = 0;         // update passes begun
  static inline std::size_t passing = SIZE_MAX;  // the slot the pass going on is at
  static inline std::size_t createdCount = 0;
  static inline bool freeing = false;
  // Most frames disable and destroy nothing; they skip the passes over every slot and object.
  static inline bool updateListHasGaps = false;
  static inline bool destroyedWaiting = false;
};

}  // namespace vel
