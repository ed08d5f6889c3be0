#pragma once
#include "core/GenericSingleton.h"

namespace vel {

// Sounds and music by id under the player's switches.
class AudioManager : public GenericSingleton<AudioManager> {
 protected:
  void Init() override { initialized = true; }
};

}  // namespace vel
