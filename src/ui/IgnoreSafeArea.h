#pragma once
#include "platform/Component.h"

namespace vel {

class CanvasConfig;
class RectTransform;

// Stretches an element inside the safe area back over the screen's insets,
// once, the first time it is shown.
class IgnoreSafeArea : public Component {
 public:
  CanvasConfig* parentCanvas = nullptr;
  RectTransform* rect = nullptr;
  bool resizeHorizontal = true;
  bool resizeVertical = true;
  bool Initialized() const { return initialized; }

 protected:
  void OnEnable() override;

 private:
  bool initialized = false;
};

// A cover for one phone's screen notch; on this platform it removes itself.
class IPhoneXOverlay : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace vel
