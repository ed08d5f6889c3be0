/*
 * Passes enabling to World, and routines to Routines with this component as their owner.
 */
#include "platform/Component.h"

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace vel {

Transform& Component::GetTransform() const { return owner->transform; }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabledSelf) return;
  if (enabled) {
    // Set before this World call but cleared after the one below, so Enabled() reads true during
    // both.
    enabledSelf = true;
    World::EnableComponent(*this);
  } else {
    World::DisableComponent(*this);
    enabledSelf = false;
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // While not live, the routine is dropped and the handle is empty.
  if (!live) return {};
  startedRoutine = true;
  return Routines::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }

void Component::StopAllRoutines() { Routines::StopOwner(this); }

}  // namespace vel
