#pragma once
#include "framework/GenericSingleton.h"
#include "platform/Physics.h"

namespace vel {

// Captures the share picture.
class ScreenshotManager : public GenericSingleton<ScreenshotManager> {
 public:
  int screenshotLayer = -1;

 protected:
  void Init() override {
    screenshotLayer = Layers::NameToLayer("Screenshot");
    initialized = true;
  }
};

}  // namespace vel
