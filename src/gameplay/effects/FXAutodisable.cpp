/*
 * Starts a wait on each enabling and switches the object off when it ends; only destruction
 * cancels the wait.
 */
#include "gameplay/effects/FXAutodisable.h"

#include "gameplay/effects/ParticleEffect.h"
#include "platform/SceneObject.h"

namespace vel {

void FXAutodisable::Awake() {
  // Without a particle system, the duration already set stands.
  if (particleSystem) duration = particleSystem->duration;
}

void FXAutodisable::OnEnable() {
  if (autoDisable) Routines::Start(&waits, WaitAndDisable());
}

void FXAutodisable::OnDestroy() { Routines::StopOwner(&waits); }

Routine FXAutodisable::WaitAndDisable() {
  co_await WaitSeconds{duration};
  if (particleSystem) particleSystem->Clear();
  Object().SetActive(false);
}

}  // namespace vel
