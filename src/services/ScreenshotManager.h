#pragma once
#include <optional>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "platform/Physics.h"
#include "platform/Routine.h"
#include "platform/ScreenCapture.h"

namespace vel {

// Captures the share picture: the screen as the device draws it, taken a
// frame and a short wait after it is asked for, with the camera's click.
class ScreenshotManager : public GenericSingleton<ScreenshotManager> {
 public:
  int screenshotLayer = -1;
  // The last picture taken; none before the first and while one is taken.
  std::optional<ScreenPicture> screenShot;

  static inline Event<> OnScreenshotAvailable;
  // True just before the frame the picture is read from, false once it has
  // been read: what must stay out of the picture hides in between.
  static inline Event<bool> OnScreenshotCapturing;

  void TakeScreenshot(float delay);

 protected:
  void Init() override {
    screenshotLayer = Layers::NameToLayer("Screenshot");
    initialized = true;
  }

 private:
  Routine WaitAndTakeScreenshot(float delay);
};

}  // namespace vel
