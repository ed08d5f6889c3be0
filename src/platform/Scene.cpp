/*
 * Holds the program's scenes in module-wide state and builds them from registered builders, which
 * only list steps. LoadScene runs the steps in one call, while asynchronous loads and unloads
 * queue up and advance in Tick. While a step runs, buildingScene points at its scene, so
 * CreationScene sends new objects there. Activation comes after the last step and switches on
 * whole trees of objects. A scene's roots sit in a list with holes, where each root remembers its
 * slot.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <map>

#include "platform/World.h"

namespace vel {

struct SceneManager::PendingLoad {
  std::shared_ptr<AsyncOperation> op;
  // Points into scenes, which owns the scene, so a load must be dropped before its scene is freed.
  Scene* scene;
  SceneBuild build;
  std::size_t nextStep = 0;
};

struct SceneManager::PendingUnload {
  std::shared_ptr<AsyncOperation> op;
  Scene* scene;
};

namespace {
std::map<std::string, SceneBuilder> builders;
std::vector<std::unique_ptr<Scene>> scenes;
std::unique_ptr<Scene> persistent;
Scene* activeScene = nullptr;
// Set only while a build step runs, and put back to its former value afterwards so that nested
// loads work.
Scene* buildingScene = nullptr;
}  // namespace

// Kept out of the anonymous namespace because the types are private members.
static std::vector<std::unique_ptr<SceneManager::PendingLoad>>& Loads() {
  static std::vector<std::unique_ptr<SceneManager::PendingLoad>> loads;
  return loads;
}
static std::vector<SceneManager::PendingUnload>& Unloads() {
  static std::vector<SceneManager::PendingUnload> unloads;
  return unloads;
}

// Closes the holes in place, keeping the order and renumbering the slots: A, empty, C becomes A at
// 0 and C at 1. The result refers to the live list, so a caller that runs callbacks while looping
// must copy it first.
const std::vector<SceneObject*>& Scene::Roots() const {
  if (holes == 0) return roots;
  std::size_t kept = 0;
  for (SceneObject* object : roots) {
    if (!object) continue;
    object->rootIndex = kept;
    roots[kept++] = object;
  }
  roots.resize(kept);
  holes = 0;
  return roots;
}

void Scene::AddRoot(SceneObject& object) {
  // Pooled objects leave and rejoin the roots all through play; closing the
  // holes once they are half the list keeps it within twice the live roots,
  // and growing to four times them leaves that room at once.
  if (holes * 2 > roots.size()) Roots();
  // Holes are at most half the slots here, so the request is at least twice the size plus 16. Ten
  // slots with four holes reserve 4 * 6 + 16 = 40.
  if (roots.size() == roots.capacity()) roots.reserve(4 * (roots.size() - holes) + 16);
  object.rootIndex = roots.size();
  roots.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) {
  // An object that isn't at its recorded slot is no root here; counting it would make holes wrong.
  if (object.rootIndex >= roots.size() || roots[object.rootIndex] != &object) return;
  roots[object.rootIndex] = nullptr;
  ++holes;
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return builders.count(name) > 0; }

void SceneManager::Activate(Scene& scene) {
  // Set before the trees are enabled, so callbacks already see a loaded scene.
  scene.loaded = true;
  // A copy, because a callback may add or remove roots.
  const auto roots = scene.Roots();
  for (SceneObject* root : roots) World::EnableTree(*root);
}

Scene* SceneManager::LoadScene(const std::string& name) {
  auto it = builders.find(name);
  if (it == builders.end()) return nullptr;
  scenes.push_back(std::make_unique<Scene>(name));
  Scene* scene = scenes.back().get();
  SceneBuild build;
  it->second(build);
  Scene* previous = buildingScene;
  buildingScene = scene;
  for (auto& step : build.steps) step();
  buildingScene = previous;
  // Made active before activation, so objects created by waking ones join this scene unless an
  // outer build is running.
  activeScene = scene;
  Activate(*scene);
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  auto it = builders.find(name);
  if (it == builders.end()) {
    // An unknown name gives an operation that is done at once, with its progress still 0.
    op->done = true;
    return op;
  }
  scenes.push_back(std::make_unique<Scene>(name));
  auto load = std::make_unique<PendingLoad>();
  load->op = op;
  load->scene = scenes.back().get();
  // The builder runs now, but its steps wait for Tick.
  it->second(load->build);
  Loads().push_back(std::move(load));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  if (!scene || scene == persistent.get()) {
    op->done = true;
    return op;
  }
  Unloads().push_back({op, scene});
  return op;
}

void SceneManager::Tick() {
  auto& loads = Loads();
  // Index loop: a build step or an object waking in a new scene may start another load.
  const std::size_t loadCount = loads.size();
  for (std::size_t i = 0; i < loadCount; ++i) {
    // Stays valid if loads grows, since the list moves only the owning pointers.
    PendingLoad* load = loads[i].get();
    const std::size_t total = load->build.steps.size();
    if (load->nextStep < total) {
      Scene* previous = buildingScene;
      buildingScene = load->scene;
      load->build.steps[load->nextStep++]();
      buildingScene = previous;
    }
    // After two of four steps this is 0.5 and the progress 0.45; a build without steps counts as
    // complete.
    const float built = total == 0 ? 1.0f : static_cast<float>(load->nextStep) / static_cast<float>(total);
    load->op->progress = 0.9f * built;
    // The last step and activation can share a frame. If activation is held back, this is tested
    // again on each Tick.
    if (load->nextStep >= total && load->op->allowSceneActivation) {
      Activate(*load->scene);
      load->op->progress = 1.0f;
      load->op->done = true;
    }
  }
  std::erase_if(loads, [](const auto& l) { return l->op->done; });

  auto& unloads = Unloads();
  // Taken out first, so an unload requested during teardown waits for the next Tick instead of
  // changing the list being walked.
  auto pending = std::move(unloads);
  unloads.clear();
  for (auto& unload : pending) {
    // The same scene may have been asked to unload twice.
    const bool present =
        std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == unload.scene; });
    if (present) {
      // Until none is left: a child detached while its tree is torn down
      // becomes a new root of this scene.
      while (!unload.scene->Roots().empty()) {
        // Copied because destroying roots changes the scene's list; the outer loop ends only once
        // that list is empty.
        const auto roots = unload.scene->Roots();
        for (SceneObject* root : roots) World::Destroy(*root);
      }
      if (activeScene == unload.scene) activeScene = nullptr;
      // A scene may be unloaded while still being built. Its load is finished and dropped before
      // the scene is freed, or the next Tick would use a dangling pointer.
      for (auto& load : loads) {
        if (load->scene == unload.scene) load->op->done = true;
      }
      std::erase_if(loads, [&](const auto& l) { return l->scene == unload.scene; });
      std::erase_if(scenes, [&](const auto& s) { return s.get() == unload.scene; });
    }
    unload.op->progress = 1.0f;
    unload.op->done = true;
  }
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : scenes) {
    if (s->name == name) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::GetActiveScene() { return activeScene; }

// Refuses a scene that is still being built, as it isn't loaded until activation.
bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded) return false;
  activeScene = scene;
  return true;
}

Scene* SceneManager::CreationScene() {
  if (buildingScene) return buildingScene;
  if (activeScene) return activeScene;
  // With nothing building or active, as after the active scene was unloaded, an empty loaded scene
  // is made to take the object.
  scenes.push_back(std::make_unique<Scene>("Untitled"));
  activeScene = scenes.back().get();
  activeScene->loaded = true;
  return activeScene;
}

// Made on first use and kept outside scenes, so lookups by name, LoadedScenes and unloading pass
// it by.
Scene* SceneManager::PersistentScene() {
  if (!persistent) {
    persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent->loaded = true;
  }
  return persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> loaded;
  for (auto& s : scenes) {
    if (s->loaded) loaded.push_back(s.get());
  }
  return loaded;
}

void SceneManager::Reset() {
  Loads().clear();
  Unloads().clear();
  scenes.clear();
  persistent.reset();
  activeScene = nullptr;
  buildingScene = nullptr;
  builders.clear();
}

}  // namespace vel
