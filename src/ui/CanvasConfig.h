#pragma once
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace vel {

// Works out canvas units per screen pixel for one canvas and fits its safe
// area to the screen insets, then reports the canvas ready, once.
class CanvasConfig : public Component {
 public:
  Canvas* canvas = nullptr;
  RectTransform* canvasRectTransform = nullptr;
  CanvasScaler* canvasScaler = nullptr;
  RectTransform* safeAreaRect = nullptr;
  float scale = 1.0f;
  bool canvasScaleMatchHorizontal = false;

  static inline Event<> OnCanvasConfigUpdated;

  void Init();
  void SetSafeArea();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitAndFinish();
  bool initStarted = false;
  bool initialised = false;
};

}  // namespace vel
