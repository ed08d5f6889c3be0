#pragma once
#include <type_traits>

#include "platform/SceneObject.h"
#include "pools/GenericPool.h"

namespace vel {

// A pool of components that all live on one carrier object. Without a
// factory, each new member is a fresh T added to the carrier.
template <class T>
class ComponentPool : public GenericPool<T*> {
  static_assert(std::is_base_of_v<Component, T>);

 public:
  using typename GenericPool<T*>::Maker;
  using typename GenericPool<T*>::Callback;

  ComponentPool(SceneObject& attachedObject, Maker constructor, Callback recycler, Callback disabler,
                Callback activator, int initialSize)
      : GenericPool<T*>(Maker(), constructor ? std::move(constructor) : Maker([&attachedObject] {
                          return &attachedObject.AddComponent<T>();
                        }),
                        std::move(recycler), std::move(disabler), std::move(activator), initialSize),
        attachedObject(attachedObject) {}

  SceneObject& attachedObject;
};

// A pool of behaviours: resting members have their pending routines stopped
// and are disabled; handed-out members are enabled.
template <class T>
class BehaviourPool : public ComponentPool<T> {
 public:
  using typename ComponentPool<T>::Maker;
  using typename ComponentPool<T>::Callback;

  BehaviourPool(SceneObject& attachedObject, Maker constructor, Callback recycler, int initialSize)
      : ComponentPool<T>(
            attachedObject, std::move(constructor), std::move(recycler),
            [](T* b) {
              b->StopAllRoutines();
              b->SetEnabled(false);
            },
            [](T* b) { b->SetEnabled(true); }, initialSize) {}
};

}  // namespace vel
