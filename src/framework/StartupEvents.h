#pragma once
#include "platform/Event.h"

namespace vel {

// The milestones of the start-up road. The boot managers raise them; every
// floor above the framework may listen without knowing who raises them.
struct StartupEvents {
  // The global init sequence has begun.
  static inline Event<> OnGlobalManagersInitStarted;
  // Every global manager has reported ready.
  static inline Event<> OnGlobalManagersInitialized;
  // The main scene is active and the loading scene is being unloaded.
  static inline Event<> OnLoadingSceneCompleted;
  // Every manager of the main scene has reported ready.
  static inline Event<> OnLocalManagersInitialized;
};

}  // namespace vel
