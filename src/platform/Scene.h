#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vel {

class SceneObject;
class Scene;

// Work done to build a scene, spread over frames: each step runs in its own
// frame while the scene loads, creating assets and objects into it.
class SceneBuild {
 public:
  void AddStep(std::function<void()> step) { steps.push_back(std::move(step)); }

 private:
  friend class SceneManager;
  std::vector<std::function<void()>> steps;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  const std::string& Name() const { return name; }
  // True once the scene is activated: its objects receive their callbacks.
  bool IsLoaded() const { return loaded; }
  // The scene's top-level objects in the order they joined it.
  const std::vector<SceneObject*>& Roots() const;

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class World;
  friend class Transform;
  std::string name;
  // Removal leaves an empty slot, closed on the next read: pools park
  // thousands of idle roots and lend them out in any order.
  void AddRoot(SceneObject& object);
  void RemoveRoot(SceneObject& object);
  bool loaded = false;
  mutable std::vector<SceneObject*> roots;
  mutable std::size_t holes = 0;
};

// Progress of an asynchronous load or unload, polled once per frame.
class AsyncOperation {
 public:
  float Progress() const { return progress; }
  bool IsDone() const { return done; }
  bool allowSceneActivation = true;
  int priority = 0;

 private:
  friend class SceneManager;
  float progress = 0;
  bool done = false;
};

class SceneManager {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);

  // Builds the scene in one go and makes it active (the first scene).
  static Scene* LoadScene(const std::string& name);
  // Additive load spread over frames. While activation is held back, the
  // progress stops at 0.9.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  // The scene that receives objects made outside any scene build: the one
  // being built, else the active one.
  static Scene* CreationScene();
  static Scene* PersistentScene();
  static std::vector<Scene*> LoadedScenes();

  // Advances pending loads and unloads; called once per frame by the engine.
  static void Tick();
  // Drops every scene and registration (tests and shutdown).
  static void Reset();

  struct PendingLoad;
  struct PendingUnload;

 private:
  static void Activate(Scene& scene);
};

}  // namespace vel
