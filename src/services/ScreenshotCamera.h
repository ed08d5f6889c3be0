#pragma once
#include "platform/Component.h"
#include "platform/ScreenCapture.h"

namespace vel {

class Camera;

// On the screenshot camera's object: keeps the first picture the camera
// renders after its object is switched on as the share picture, then
// switches the object off again.
class ScreenshotCamera : public Component {
 public:
  // True from the object's enabling until the picture has been kept.
  bool takeScreenshot = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRendered(const ScreenPicture& picture);
  Camera* camera = nullptr;
};

}  // namespace vel
