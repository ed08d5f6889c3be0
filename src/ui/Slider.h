#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace vel {

class Image;
class RectTransform;
class Text;

// A value from 0 to 100 percent set along a track: dragged by the finger or
// the mouse, set by a press anywhere on the track, or stepped by the keys.
// While a finger drags, every change is reported at once, so the player hears
// the new level as the knob moves; the lift, or a step, reports it settled.
class Slider : public Component {
 public:
  static constexpr int MAX = 100;
  static constexpr int STEP = 10;

  // The slider's own object takes the touches, over more than the drawn
  // track; the track's ends are 0 and 100, its fill a horizontal fill over
  // it. The knob stands at the value and the label reads it.
  RectTransform* track = nullptr;
  Image* fill = nullptr;
  RectTransform* knob = nullptr;
  Text* valueLabel = nullptr;
  std::function<void(int)> onValueChanged;
  std::function<void(int)> onValueSettled;

  int Value() const { return value; }
  // Shows a value from outside (the saved one) without reporting it.
  void SetValue(int percent);
  // Moves by n steps of STEP percent, kept between 0 and 100, and reports the
  // value settled: what the left and right keys and a gamepad's focus call.
  void StepBy(int steps);
  bool Dragging() const { return dragging; }

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  bool TouchStartsHere(glm::vec2 screenPoint) const;
  int ValueAt(glm::vec2 screenPoint) const;
  void Change(int percent);
  void Draw();
  int value = MAX;
  bool dragging = false;
};

}  // namespace vel
