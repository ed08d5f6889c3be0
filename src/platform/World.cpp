#include "platform/World.h"

#include <algorithm>
#include <cstdint>

#include "platform/Routine.h"

namespace vel {

namespace {
int iterationDepth = 0;

// Tree walks visit a snapshot of each object's children, as callbacks may
// reparent them. The snapshots share one stack, each walk taking the slice
// above its caller's, so that pooling an object tree allocates nothing once
// the stack has grown.
std::vector<Transform*> childSnapshots;

template <class Visit>
void ForEachChild(SceneObject& object, Visit visit) {
  const std::size_t first = childSnapshots.size();
  const auto& children = object.transform.Children();
  childSnapshots.insert(childSnapshots.end(), children.begin(), children.end());
  const std::size_t end = childSnapshots.size();
  for (std::size_t i = first; i < end; ++i) {
    // A child moved away by an earlier visit's callback is no longer in this tree.
    if (childSnapshots[i]->Parent() == &object.transform) visit(childSnapshots[i]->Object());
  }
  childSnapshots.resize(first);
}
}  // namespace

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  objects.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  ++createdCount;
  SceneObject& object = *objects.back();
  if (parent) {
    parent->children.push_back(&object.transform);
    object.transform.parent = parent;
    object.RefreshRegionAbove();
  } else {
    object.scene = SceneManager::CreationScene();
    object.scene->AddRoot(object);
  }
  return object;
}

bool World::IsLive(const SceneObject& object) {
  if (object.IsDestroyed()) return false;
  // Active all the way up, and the root's scene loaded: one walk finds both.
  const Transform* t = &object.transform;
  for (; t->Parent(); t = t->Parent()) {
    if (!t->Object().activeSelf) return false;
  }
  const SceneObject& root = t->Object();
  return root.activeSelf && root.scene && root.scene->IsLoaded();
}

void World::EnableComponent(Component& c) {
  if (c.live || !c.enabledSelf || !IsLive(*c.owner)) return;
  if (!c.awoken) {
    c.awoken = true;
    c.Awake();
    // Awake may have destroyed or disabled the object (a duplicate manager).
    if (!c.enabledSelf || !IsLive(*c.owner)) return;
  }
  c.live = true;
  if (c.noUpdate && c.noLateUpdate) {
    c.updateIndex = SIZE_MAX;
  } else {
    AddToUpdateList(c);
  }
  c.OnEnable();
}

void World::DisableComponent(Component& c) {
  if (!c.live) return;
  c.live = false;
  if (c.updateIndex < updateList.size() && updateList[c.updateIndex] == &c)
    RemoveFromUpdateList(c.updateIndex);
  // Most components never start a routine: they spare the walk over all that run.
  if (c.startedRoutine) Routines::StopOwner(&c);
  c.OnDisable();
}

void World::EnableTree(SceneObject& object) {
  if (!IsLive(object)) return;
  // Index loop: a callback may add components to this object.
  for (std::size_t i = 0; i < object.components.size(); ++i) EnableComponent(*object.components[i]);
  ForEachChild(object, [](SceneObject& child) { EnableTree(child); });
}

void World::DisableTree(SceneObject& object) {
  for (std::size_t i = 0; i < object.components.size(); ++i) DisableComponent(*object.components[i]);
  ForEachChild(object, [](SceneObject& child) { DisableTree(child); });
}

void World::Destroy(SceneObject& object) {
  if (object.destroyed) return;
  DisableTree(object);
  DestroyTree(object);
  object.transform.SetParent(nullptr, true);
  if (object.scene) object.scene->RemoveRoot(object);
  object.scene = nullptr;
}

void World::DestroyTree(SceneObject& object) {
  object.destroyed = true;
  destroyedWaiting = true;
  for (auto& c : object.components) {
    if (c->awoken) c->OnDestroy();
  }
  OnObjectDestroyed.Raise(object);
  ForEachChild(object, [](SceneObject& child) { DestroyTree(child); });
}

void World::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->transform.Parent()) root = &root->transform.Parent()->Object();
  Scene* persistent = SceneManager::PersistentScene();
  if (root->scene == persistent) return;
  const bool wasLive = IsLive(*root);
  if (root->scene) root->scene->RemoveRoot(*root);
  root->scene = persistent;
  persistent->AddRoot(*root);
  // A tree taken out of a scene still being built would otherwise miss that
  // scene's activation and never wake.
  if (!wasLive) EnableTree(*root);
}

void World::AddToUpdateList(Component& c) {
  c.updateIndex = updateList.size();
  updateList.push_back(&c);
  slots.Add();
}

void World::RemoveFromUpdateList(std::size_t slot) {
  updateList[slot] = nullptr;
  slots.Empty(slot);
  updateListHasGaps = true;
}

void World::CompactUpdateList() {
  if (!updateListHasGaps) return;
  updateListHasGaps = false;
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < updateList.size(); ++slot) {
    Component* c = updateList[slot];
    if (!c) continue;
    c->updateIndex = kept;
    if (slot != kept) {
      updateList[kept] = c;
      slots.Move(slot, kept);
    }
    ++kept;
  }
  updateList.resize(kept);
  slots.Truncate(kept);
}

bool World::InUpdateList(const Component& c) {
  return c.live && c.updateIndex < updateList.size() && updateList[c.updateIndex] == &c;
}

void World::Rest(Component& c, std::int64_t restPasses) {
  if (restPasses > 0 && InUpdateList(c)) slots.Rest(c.updateIndex, passes + restPasses + 1);
}

void World::Wake(Component& c) {
  if (InUpdateList(c)) slots.Wake(c.updateIndex);
}

bool World::Resting(const Component& c) { return InUpdateList(c) && slots.Resting(c.updateIndex); }

std::int64_t World::PassesOver(const Component& c) { return passing <= c.updateIndex ? passes - 1 : passes; }

void World::RunUpdate() {
  ++iterationDepth;
  ++passes;
  slots.WakeDue(passes);
  const std::size_t count = updateList.size();
  for (std::size_t i = slots.NextAwake(0, count); i < count; i = slots.NextAwake(i + 1, count)) {
    Component* c = updateList[i];
    if (!c || c->noUpdate) continue;
    passing = i;
    if (!c->started) {
      c->started = true;
      c->Start();
      if (!c->live) continue;
    }
    c->Update();
  }
  passing = SIZE_MAX;
  --iterationDepth;
}

void World::RunLateUpdate() {
  ++iterationDepth;
  const std::size_t count = updateList.size();
  for (std::size_t i = slots.NextAwake(0, count); i < count; i = slots.NextAwake(i + 1, count)) {
    Component* c = updateList[i];
    if (!c || !c->started) continue;
    if (!c->noLateUpdate) c->LateUpdate();
    if (c->noUpdate && c->noLateUpdate && updateList[i] == c) {
      RemoveFromUpdateList(i);
      c->updateIndex = SIZE_MAX;
    }
  }
  --iterationDepth;
  if (iterationDepth == 0) CompactUpdateList();
}

void World::FlushDestroyed() {
  if (freeing) return;
  CompactUpdateList();
  if (!destroyedWaiting) return;
  freeing = true;
  destroyedWaiting = false;
  // Unique pointers to destroyed objects are released; children were marked
  // destroyed with their parent and go in the same pass.
  std::vector<std::unique_ptr<SceneObject>> dead;
  for (auto& object : objects) {
    if (object->destroyed) dead.push_back(std::move(object));
  }
  std::erase(objects, nullptr);
  // Unhook dead children from their dead parents before freeing either.
  for (auto& object : dead) {
    object->transform.children.clear();
    object->transform.parent = nullptr;
  }
  dead.clear();
  freeing = false;
}

void World::Reset() {
  // Index loop: an OnDestroy may create objects and grow the list.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SceneObject& object = *objects[i];
    if (!object.destroyed && !object.transform.Parent()) Destroy(object);
  }
  FlushDestroyed();
  objects.clear();
  updateList.clear();
  slots.Clear();
  passes = 0;
  passing = SIZE_MAX;
  updateListHasGaps = destroyedWaiting = false;
  createdCount = 0;
  Routines::Reset();
  SceneManager::Reset();
}

std::size_t World::ObjectCount() {
  return static_cast<std::size_t>(
      std::count_if(objects.begin(), objects.end(), [](const auto& o) { return !o->destroyed; }));
}

}  // namespace vel
