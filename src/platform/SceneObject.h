#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace vel {

class Region;
struct TweenRunner;
class Scene;

// A node of the scene tree: a name, a transform, a layer, an active flag and
// the components that give it behaviour. Objects are created and destroyed
// through the World; destruction is finished at the end of the frame.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  // Creates an object in the scene being built (while a scene loads) or in the
  // active scene, optionally under a parent.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  static void Destroy(SceneObject& object);

  std::string name;
  int layer = 0;
  Transform transform{*this};

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed; }

  // The scene of the root of this object's tree.
  Scene* GetScene() const;
  void SetParent(SceneObject* parent, bool worldPositionStays = true) {
    transform.SetParent(parent ? &parent->transform : nullptr, worldPositionStays);
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform.Children()) {
      if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform.Children())
      child->Object().GetComponentsInChildren(out, includeInactive);
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  SceneObject* FindChild(const std::string& childName) const;

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  friend class Region;
  friend struct TweenRunner;
  explicit SceneObject(std::string name) : name(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component);
  // Called after the parent changed: runs enable/disable callbacks when the
  // object's effective activity changed with the move.
  void HierarchyChanged(bool wasLive, Scene* oldScene);
  void TellParentChanged();
  // Brings regionAbove up to date here and below, after a move or a region switched on or off.
  void RefreshRegionAbove();

  std::vector<std::unique_ptr<Component>> components;
  Scene* scene = nullptr;     // set on roots; children follow their root
  std::size_t rootIndex = 0;  // slot in the scene's roots while a root
  bool activeSelf = true;
  bool destroyed = false;
  // Its live region, if it has one, and the nearest live region at or above
  // it, kept up to date so that finding one walks no tree.
  Region* liveRegion = nullptr;
  Region* regionAbove = nullptr;
  // The running tweens it owns, newest first, so that cancelling them looks at no others.
  TweenRunner* tweens = nullptr;
};

}  // namespace vel
