#pragma once
#include <optional>
#include <string>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "platform/Physics.h"
#include "platform/Routine.h"
#include "platform/ScreenCapture.h"

namespace vel {

class Camera;

// Takes the share picture with a camera of its own, a frame and a short wait
// after it is asked for, with the camera's click.
class ScreenshotManager : public GenericSingleton<ScreenshotManager> {
 public:
  Camera* mainCamera = nullptr;
  // Renders the share picture offscreen; its object is inactive except for
  // the one frame a picture is taken in.
  Camera* screenshotCamera = nullptr;
  int screenshotLayer = -1;
  // The last picture taken; none before the first and while one is taken.
  std::optional<ScreenPicture> screenShot;

  static inline Event<> OnScreenshotAvailable;

  void TakeScreenshot(float delay);
  // Writes the last picture as a PNG at path, replacing what was there; false,
  // after saying why on the error output, when there is none or it cannot be
  // written (a full disk, a folder gone).
  bool WriteSharePicture(const std::string& path) const;

 protected:
  void Init() override {
    screenshotLayer = Layers::NameToLayer("Screenshot");
    initialized = true;
  }

 private:
  Routine WaitAndTakeScreenshot(float delay);
};

}  // namespace vel
