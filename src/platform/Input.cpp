/*
 * Turns device events into the state one frame reads, and tells touch recognisers when a finger
 * enters or leaves their areas. Resolve rewrites a raw key or pad event as a game event, and Apply
 * folds an event into the static flags. BeginFrame clears the flags that last one frame, so it has
 * to run before that frame's first Apply. Dispatch reads none of those flags: it works from the
 * event and each recogniser's own tracking state.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

#include "platform/ui/CanvasPointer.h"

namespace vel {

// The match is exact, so "A" finds nothing.
std::optional<PadButton> PadButtonNamed(std::string_view name) {
  constexpr std::pair<std::string_view, PadButton> NAMES[]{
      {"a", PadButton::A},        {"b", PadButton::B},       {"start", PadButton::START},
      {"up", PadButton::UP},      {"down", PadButton::DOWN}, {"left", PadButton::LEFT},
      {"right", PadButton::RIGHT}};
  for (const auto& [each, button] : NAMES) {
    if (each == name) return button;
  }
  return std::nullopt;
}

InputEvent Input::Resolve(const InputEvent& event) {
  using K = InputEvent::Kind;
  const bool padEvent = event.kind == K::PAD_DOWN || event.kind == K::PAD_UP;
  const bool down = event.kind == K::FINGER_KEY_DOWN || event.kind == K::PAD_DOWN;
  const bool fingerKey = event.kind == K::FINGER_KEY_DOWN || event.kind == K::FINGER_KEY_UP ||
                         (padEvent && event.pad == PadButton::A);
  if (fingerKey) {
    const glm::vec2 centre(Screen::width * 0.5f, Screen::height * 0.5f);
    // Leaves fingerKeyTouching unset, so the release comes back as FINGER_KEY_UP, which Apply
    // ignores, even if the menu has closed by then.
    if (down && keysPressFocus) return {K::SUBMIT};
    if (down) {
      fingerKeyTouching = true;
      return {K::TOUCH_DOWN, centre};
    }
    // A release whose press was a menu's press is nobody's.
    if (!std::exchange(fingerKeyTouching, false)) return {K::FINGER_KEY_UP};
    // The flag decides, not keysPressFocus: a touch begun before a menu took the keys still ends,
    // and touching does not stay true.
    return {K::TOUCH_UP, centre};
  }
  if (!padEvent) return event;
  switch (event.pad) {
    case PadButton::B:
      return {down ? K::BACK_DOWN : K::BACK_UP};
    case PadButton::START:
      // Pause acts on the press, back on the release; Apply ignores the other half of each.
      return {down ? K::PAUSE_KEY : K::PAD_UP};
    default:
      break;
  }
  if (!down) return event;
  InputEvent step{event.pad == PadButton::UP || event.pad == PadButton::LEFT ? K::PREVIOUS : K::NEXT};
  step.sideways = event.pad == PadButton::LEFT || event.pad == PadButton::RIGHT;
  return step;
}

void Input::BeginFrame() {
  // touching, position and fingerKeyTouching are left alone because a held finger spans frames.
  touchDown = touchUp = backUp = submit = false;
  pause = mute = padLost = pointerUsed = false;
  step = sideStep = 0;
}

void Input::Apply(const InputEvent& event) {
  using K = InputEvent::Kind;
  switch (event.kind) {
    case K::TOUCH_DOWN:
      touchDown = touching = pointerUsed = true;
      position = event.position;
      break;
    case K::TOUCH_MOVE:
      position = event.position;
      break;
    case K::TOUCH_UP:
      // A tap within one frame leaves touchDown and touchUp both true, with touching false.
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
    case K::NEXT:
      // The last step of a frame wins: PREVIOUS then NEXT gives 1, not 0. LEFT then DOWN gives
      // step 1 but sideStep -1.
      step = event.kind == K::PREVIOUS ? -1 : 1;
      if (event.sideways) sideStep = step;
      break;
    case K::PAUSE_KEY:
      pause = true;
      break;
    case K::MUTE:
      mute = true;
      break;
    case K::PAD_LOST:
      padLost = true;
      break;
    case K::POINTER_MOVED:
      pointerUsed = true;
      break;
    default:
      break;
  }
}

void Input::Reset() {
  touchDown = touchUp = touching = backUp = submit = false;
  pause = mute = padLost = pointerUsed = fingerKeyTouching = keysPressFocus = false;
  step = sideStep = 0;
  position = glm::vec2(0.0f);
  CanvasPointer::Reset();
}

TouchRecognizer::TouchRecognizer(ScreenRect area, int priority) : area(area), priority(priority) {
  all.push_back(this);
}

TouchRecognizer::~TouchRecognizer() { std::erase(all, this); }

void TouchRecognizer::SetEnabled(bool value) {
  enabled = value;
  // Drops the touch without calling onTouchExited; after enabling, only a new TOUCH_DOWN inside
  // starts another.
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
    // The strict comparison keeps equals in order: priorities 1, 5, 5 become 5, 5, 1, with the
    // older 5 first.
    for (std::size_t i = dispatchOrder.size() - 1; i > first && dispatchOrder[i - 1]->priority < r->priority;
         --i)
      std::swap(dispatchOrder[i - 1], dispatchOrder[i]);
  }
  const std::size_t end = dispatchOrder.size();
  for (std::size_t i = first; i < end; ++i) {
    // Read by index, since a nested dispatch may grow the vector and move its storage.
    TouchRecognizer* r = dispatchOrder[i];
    // A callback may destroy or disable recognisers.
    if (std::find(all.begin(), all.end(), r) == all.end() || !r->enabled) continue;
    const bool inside = r->area.Contains(event.position);
    if (event.kind == K::TOUCH_DOWN && inside && !r->tracking) {
      r->tracking = true;
      if (r->onTouchEntered) r->onTouchEntered();
    } else if (r->tracking && (event.kind == K::TOUCH_UP || !inside)) {
      // Cleared before the callback, so a dispatch from inside it cannot report the same exit
      // twice.
      r->tracking = false;
      if (r->onTouchExited) r->onTouchExited();
    }
  }
  dispatchOrder.resize(first);
}

}  // namespace vel
