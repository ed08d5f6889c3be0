#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "pools/IPool.h"

namespace vel {

class SceneObject;

// Builds one fresh object tree; pools clone their objects by calling it.
using SceneTemplate = std::function<SceneObject&()>;

// One pool as the scene configures it: how many objects to build in advance
// and what to build them from. The pool itself is made when the pools are built.
struct PoolObject {
  int poolSize = 1;
  SceneTemplate prefab;
  std::shared_ptr<IPool<SceneObject*>> pool;
};

struct IngameObject : PoolObject {
  INGAME_OBJECT type = INGAME_OBJECT::NONE;
};

struct UIObject : PoolObject {
  UI_OBJECT type = UI_OBJECT::NONE;
};

struct InventoryObject : PoolObject {
  int id = 0;
  std::string title;
  bool unlocked = false;
  glm::vec3 defaultOrientation{0.0f};
};

// Scales and positions are scene settings the inventory menu's layout uses.
struct InventoryCategory {
  int id = 0;
  std::string name;
  glm::vec3 nonfocusedObjectScale{1.0f};
  glm::vec3 nonfocusedObjectPosition{0.0f};
  glm::vec3 focusedObjectScale{1.0f};
  glm::vec3 focusedObjectPosition{0.0f};
  std::vector<InventoryObject> objects;
};

}  // namespace vel
