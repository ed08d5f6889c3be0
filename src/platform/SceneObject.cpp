#include "platform/SceneObject.h"

#include "platform/World.h"

namespace vel {

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  return World::CreateObject(std::move(name), parent);
}

void SceneObject::Destroy(SceneObject& object) { World::Destroy(object); }

bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform; t; t = t->Parent()) {
    if (!t->Object().activeSelf) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf || destroyed) return;
  if (active) {
    activeSelf = true;
    World::EnableTree(*this);
  } else {
    World::DisableTree(*this);
    activeSelf = false;
  }
}

Scene* SceneObject::GetScene() const {
  const Transform* t = &transform;
  while (t->Parent()) t = t->Parent();
  return t->Object().scene;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
  for (Transform* child : transform.Children()) {
    if (child->Object().name == childName) return &child->Object();
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  components.push_back(std::move(component));
  World::EnableComponent(*components.back());
}

void SceneObject::HierarchyChanged(bool wasLive, Scene* oldScene) {
  // Before anything switches on or off: colliders file themselves by region.
  RefreshRegionAbove();
  if (transform.Parent()) {
    if (scene) scene->RemoveRoot(*this);
    scene = nullptr;
  } else if (!scene && !destroyed) {
    // A detached object stays in the scene its tree belonged to.
    scene = oldScene ? oldScene : SceneManager::CreationScene();
    scene->AddRoot(*this);
  }
  if (destroyed) return;
  // Live means active and in a loaded scene: a move can change either.
  const bool nowLive = World::IsLive(*this);
  if (wasLive && !nowLive) World::DisableTree(*this);
  if (!wasLive && nowLive) World::EnableTree(*this);
  TellParentChanged();
}

void SceneObject::RefreshRegionAbove() {
  const Transform* parent = transform.Parent();
  Region* above = liveRegion ? liveRegion : parent ? parent->Object().regionAbove : nullptr;
  // Below an object whose answer stands, every answer stands.
  if (above == regionAbove) return;
  regionAbove = above;
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnRegionAboveChanged();
  for (Transform* child : transform.Children()) child->Object().RefreshRegionAbove();
}

void SceneObject::TellParentChanged() {
  // Index loops: a callback may add components or children.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnTransformParentChanged();
  const std::vector<Transform*>& children = transform.Children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Object().TellParentChanged();
}

}  // namespace vel
