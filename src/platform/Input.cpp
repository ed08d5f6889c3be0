#include "platform/Input.h"

#include <algorithm>

#include "platform/ui/CanvasPointer.h"

namespace vel {

void Input::BeginFrame() {
  touchDown = touchUp = backUp = submit = false;
  step = 0;
}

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
    case K::PREVIOUS:
      step = -1;
      break;
    case K::NEXT:
      step = 1;
      break;
    default:
      break;
  }
}

void Input::Reset() {
  touchDown = touchUp = touching = backUp = submit = false;
  step = 0;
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

namespace {
// The recognisers of each dispatch in priority order. Callbacks may dispatch
// again, so each dispatch takes the slice above its caller's; the shared stack
// lets a touch allocate nothing once it has grown.
std::vector<TouchRecognizer*> dispatchOrder;
}  // namespace

void TouchRecognizer::Dispatch(const InputEvent& event) {
  using K = InputEvent::Kind;
  if (event.kind != K::TOUCH_DOWN && event.kind != K::TOUCH_MOVE && event.kind != K::TOUCH_UP) return;
  const std::size_t first = dispatchOrder.size();
  // Higher priority first, equal ones in the order they were made: an insertion
  // sort, stable and without the scratch buffer a library sort may take.
  for (TouchRecognizer* r : all) {
    dispatchOrder.push_back(r);
    for (std::size_t i = dispatchOrder.size() - 1; i > first && dispatchOrder[i - 1]->priority < r->priority;
         --i)
      std::swap(dispatchOrder[i - 1], dispatchOrder[i]);
  }
  const std::size_t end = dispatchOrder.size();
  for (std::size_t i = first; i < end; ++i) {
    TouchRecognizer* r = dispatchOrder[i];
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
  dispatchOrder.resize(first);
}

}  // namespace vel
