#include "platform/Input.h"

#include <algorithm>

#include "platform/ui/CanvasPointer.h"

namespace vel {

void Input::BeginFrame() { touchDown = touchUp = backUp = submit = false; }

void Input::Apply(const InputEvent& event) {
  using K = InputEvent::Kind;
  switch (event.kind) {
    case K::TOUCH_DOWN:
      touchDown = touching = true;
      position = event.position;
      break;
    case K::TOUCH_MOVE:
      position = event.position;
      break;
    case K::TOUCH_UP:
      touchUp = true;
      touching = false;
      position = event.position;
      break;
    case K::BACK_UP:
      backUp = true;
      break;
    case K::SUBMIT:
      submit = true;
      break;
    default:
      break;
  }
}

void Input::Reset() {
  touchDown = touchUp = touching = backUp = submit = false;
  position = glm::vec2(0.0f);
  CanvasPointer::Reset();
}

TouchRecognizer::TouchRecognizer(ScreenRect area, int priority) : area(area), priority(priority) {
  all.push_back(this);
}

TouchRecognizer::~TouchRecognizer() { std::erase(all, this); }

void TouchRecognizer::SetEnabled(bool value) {
  enabled = value;
  if (!enabled) tracking = false;
}

void TouchRecognizer::Dispatch(const InputEvent& event) {
  using K = InputEvent::Kind;
  if (event.kind != K::TOUCH_DOWN && event.kind != K::TOUCH_MOVE && event.kind != K::TOUCH_UP) return;
  auto ordered = all;
  std::stable_sort(ordered.begin(), ordered.end(), [](const TouchRecognizer* a, const TouchRecognizer* b) {
    return a->priority > b->priority;
  });
  for (TouchRecognizer* r : ordered) {
    // A callback may destroy or disable recognisers.
    if (std::find(all.begin(), all.end(), r) == all.end() || !r->enabled) continue;
    const bool inside = r->area.Contains(event.position);
    if (event.kind == K::TOUCH_DOWN && inside && !r->tracking) {
      r->tracking = true;
      if (r->onTouchEntered) r->onTouchEntered();
    } else if (r->tracking && (event.kind == K::TOUCH_UP || !inside)) {
      r->tracking = false;
      if (r->onTouchExited) r->onTouchExited();
    }
  }
}

}  // namespace vel
