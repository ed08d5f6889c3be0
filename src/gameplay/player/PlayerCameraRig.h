#pragma once
#include "platform/Component.h"

namespace vel {

// Carries the gameplay camera along the street after the courier, so long
// streets stay in view while the camera itself is only moved by its shake.
class PlayerCameraRig : public Component {
 public:
  Transform* target = nullptr;
  // How far the rig may lag behind: higher follows more tightly.
  float followRate = 3.0f;
  // How far inside the movement limits the rig stops, so the camera never shows past the street's ends.
  float upperMargin = 6.0f;
  float lowerMargin = 10.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace vel
