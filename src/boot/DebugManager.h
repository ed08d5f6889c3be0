#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// A main-scene manager with no duties of its own; it is ready as soon as it exists.
class DebugManager : public GenericSingleton<DebugManager> {
 protected:
  void Init() override { initialized = true; }
};

}  // namespace vel
