#pragma once
#include <cstddef>

#include "platform/Routine.h"

namespace vel {

class SceneObject;
class Transform;
class BoxCollider;

// Base of every behaviour attached to a scene object. Life cycle, in order:
// Awake (once, when first active in a loaded scene), OnEnable, Start (once,
// before the first Update), Update and LateUpdate each frame, OnDisable,
// OnDestroy. Disabling a component stops the routines it started.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabledSelf; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Components that do nothing each frame leave the frame's list: these two
  // note it when they run as they are.
  virtual void Update() { noUpdate = true; }
  virtual void LateUpdate() { noLateUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
  virtual void OnTriggerExit(BoxCollider& /*other*/) {}
  // After the object or one above it has moved to another parent.
  virtual void OnTransformParentChanged() {}
  // After the nearest live region at or above the object became another one.
  virtual void OnRegionAboveChanged() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class Physics;
  SceneObject* owner = nullptr;
  bool enabledSelf = true;
  bool awoken = false;
  bool started = false;
  bool live = false;  // OnEnable has run and OnDisable has not
  bool noUpdate = false;
  bool noLateUpdate = false;
  // It has started a routine: only then can disabling it have any to stop.
  bool startedRoutine = false;
  std::size_t updateIndex = 0;  // slot in the world's update list while live and doing something each frame
};

}  // namespace vel
