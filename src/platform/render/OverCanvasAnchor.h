#pragma once
#include "platform/Component.h"

namespace vel {

class RectTransform;

// Stands its object where the camera that draws over the canvases sees the
// middle of a canvas rectangle, `depth` in front of the camera, one local
// unit to one canvas unit, and turns it to face the camera along that line of
// sight. Models under it stay over their rectangle on every screen size, and
// a step along local -z brings them closer without moving them on the screen.
class OverCanvasAnchor : public Component {
 public:
  RectTransform* rect = nullptr;
  float depth = 6.0f;

 protected:
  // After the layout, the scrolling and the tweens of the frame.
  void LateUpdate() override;
};

}  // namespace vel
