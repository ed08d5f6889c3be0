#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

namespace vel {

class ParticleEffect;

// Switches a fire-and-forget effect off again once it has played: each
// enabling waits the effect's duration in game time (so a pause holds it on
// screen), then clears the particles and deactivates the object. A wait
// outlives a disable, so an effect enabled twice is switched off by the first.
class FXAutodisable : public Component {
 public:
  explicit FXAutodisable(ParticleEffect* particleSystem = nullptr, bool autoDisable = true)
      : particleSystem(particleSystem), autoDisable(autoDisable) {}

  ParticleEffect* particleSystem = nullptr;
  float duration = 0;
  bool autoDisable = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine WaitAndDisable();
  // Owner of the waits, apart from the component so disabling does not stop them.
  char waits = 0;
};

}  // namespace vel
