#pragma once
#include <span>
#include <vector>

namespace vel {

class Component;

// One manager of a roster: how to create it and whether start-up waits for it.
struct ManagerEntry {
  const char* name;
  // Adds the manager to a new scene object of its name.
  Component& (*create)(const char* name);
  // Asks through Instance, so a manager missing from the scene is created then.
  bool (*initialized)();
  bool awaited = true;
  // Created before GlobalManager and the rest.
  bool createdFirst = false;
};

// The global managers, in the order start-up polls them.
std::span<const ManagerEntry> GlobalManagers();
// The main scene's managers, in the order start-up polls them.
std::span<const ManagerEntry> LocalManagers();

// The first awaited manager of the roster that is not ready yet, or "".
const char* FirstUninitialized(std::span<const ManagerEntry> roster);

// The loading scene's managers: those created first, GlobalManager, then the
// rest in roster order. Returned in creation order.
std::vector<Component*> CreateGlobalManagers();
// The main scene's managers in roster order.
std::vector<Component*> CreateLocalManagers();

// The manager of type T among those just created, which Instance cannot find
// while their scene is still being built.
template <class T>
T* FindCreated(const std::vector<Component*>& created) {
  for (Component* component : created) {
    if (T* found = dynamic_cast<T*>(component)) return found;
  }
  return nullptr;
}

}  // namespace vel
