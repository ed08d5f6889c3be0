/*
 * Keeps a percentage and draws it as fill, knob and label. Key steps and drags both go through
 * Change, which clamps, redraws and reports real differences; the settled value is reported
 * afterwards.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

void Slider::SetValue(int percent) {
  value = std::clamp(percent, 0, MAX);
  Draw();
}

void Slider::StepBy(int steps) {
  if (steps == 0) return;
  // From a value between two steps, the first step lands on the next one.
  const int from = steps > 0 ? value / STEP : (value + STEP - 1) / STEP;
  // From 45, a step right gives (4 + 1) * 10 = 50 and a step left (5 - 1) * 10 = 40.
  Change((from + steps) * STEP);
  if (onValueSettled) onValueSettled(value);
}

void Slider::Change(int percent) {
  const int kept = std::clamp(percent, 0, MAX);
  if (kept == value) return;
  value = kept;
  Draw();
  if (onValueChanged) onValueChanged(value);
}

void Slider::Draw() {
  const float share = static_cast<float>(value) / static_cast<float>(MAX);
  if (fill) fill->fillAmount = share;
  // Measured from the track's middle: 25 % puts the knob a quarter of the width to its left.
  if (knob && track) knob->anchoredPosition.x = (share - 0.5f) * track->Rect().width;
  if (valueLabel) valueLabel->text = std::to_string(value) + " %";
}

bool Slider::TouchStartsHere(glm::vec2 screenPoint) const {
  const Graphic* hit = CanvasPointer::Raycast(screenPoint);
  if (!hit) return false;
  const Transform& touched = hit->GetTransform();
  return &touched == &GetTransform() || touched.IsChildOf(GetTransform());
}

// The track's ends are 0 and 100; a point beyond an end is that end.
int Slider::ValueAt(glm::vec2 screenPoint) const {
  const Canvas* canvas = track->GetCanvas();
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  const float width = track->Rect().width * scale;
  // A track with no width has no positions to read, and would divide by zero below.
  if (width <= 0) return value;
  const float left = CanvasPointer::ScreenCentreOf(*track).x - width * 0.5f;
  const float share = std::clamp((screenPoint.x - left) / width, 0.0f, 1.0f);
  return static_cast<int>(std::lround(share * MAX));
}

// Otherwise a slider hidden in mid-drag would resume the drag when shown again.
void Slider::OnDisable() { dragging = false; }

void Slider::Update() {
  if (!track) return;
  if (!dragging && Input::TouchDown() && TouchStartsHere(Input::TouchPosition())) dragging = true;
  if (!dragging) return;
  // Read before the lift is checked, so the last position counts.
  Change(ValueAt(Input::TouchPosition()));
  if (Input::Touching()) return;
  dragging = false;
  if (onValueSettled) onValueSettled(value);
}

}  // namespace vel
