#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace vel {

std::string ReadableTypeName(const std::type_info& type);

// Base of every manager: one registered object per type, reached through
// Instance(). A second object of a registered type destroys itself when it is
// created; the first registers itself, persists across scene loads and runs Init.
template <class T>
class GenericSingleton : public Component {
 public:
  bool initialized = false;

  static T& Instance() {
    if (instance) return *instance;
    if (T* found = World::FindObjectOfType<T>()) {
      instance = found;
      return *instance;
    }
    SceneObject& object = SceneObject::Create(ReadableTypeName(typeid(T)));
    T& created = object.AddComponent<T>();
    // Created into a scene still being built: its Awake comes later, so
    // register it now; the creation rule will recognise it.
    if (!instance) instance = &created;
    return *instance;
  }

  static bool Exists() { return instance != nullptr; }

 protected:
  virtual void Init() {}

  void Awake() override {
    if (instance && instance != this) {
      SceneObject::Destroy(Object());
      return;
    }
    initialized = false;
    instance = static_cast<T*>(this);
    World::DontDestroyOnLoad(Object());
    Init();
  }

  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline T* instance = nullptr;
};

}  // namespace vel
