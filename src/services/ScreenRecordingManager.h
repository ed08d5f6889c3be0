#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// Screen recording support; none exists on this platform.
class ScreenRecordingManager : public GenericSingleton<ScreenRecordingManager> {
 protected:
  void Init() override { initialized = true; }
};

}  // namespace vel
