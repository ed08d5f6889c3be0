/*
 * Turns screen points into graphics and buttons by walking canvas trees in drawing order, carrying
 * each visited object's rectangle and its map to the screen. Raycast keeps the last graphic that
 * contains the point, because later means drawn on top, and ButtonAt climbs from it to the owning
 * button. FindPressable and PressableButtons go the other way: they walk to a button, then ask
 * ButtonAt whether a point on it leads back to that button. Dispatch joins a touch's down and up
 * through the shared pressed pointer, so a click needs the down first.
 */
#include "platform/ui/CanvasPointer.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMath.h"

namespace vel {

namespace {

// The event system has to sit on the canvas's own object; one on a child is not looked for.
bool TakesTouches(const Canvas& canvas) {
  if (!canvas.IsActiveAndEnabled()) return false;
  const auto* events = canvas.Object().GetComponent<UIEventSystem>();
  return events && events->IsActiveAndEnabled();
}

// Reuses one list, and sorts by insertion (stable, and without the buffer a
// stable sort asks for): every touch of a run asks, and there are few canvases.
const std::vector<const Canvas*>& CanvasesBottomUp() {
  static std::vector<const Canvas*> canvases;
  canvases.assign(Canvas::Live().begin(), Canvas::Live().end());
  for (std::size_t i = 1; i < canvases.size(); ++i) {
    const Canvas* moving = canvases[i];
    std::size_t j = i;
    // The strict comparison keeps equal orders as they were enabled: a, b, c with orders 0, 5, 0
    // become a, c, b, so c is drawn over a and wins a touch there.
    for (; j > 0 && canvases[j - 1]->sortingOrder > moving->sortingOrder; --j) canvases[j] = canvases[j - 1];
    canvases[j] = moving;
  }
  return canvases;
}

glm::mat3 CanvasToScreen(const Canvas& canvas) {
  glm::mat3 m(1.0f);
  // A scale of zero or less counts as 1, which keeps the map invertible for Contains. At scale 2
  // the canvas point (100, 50) lands on the pixel (200, 100).
  m[0][0] = m[1][1] = canvas.scaleFactor > 0 ? canvas.scaleFactor : 1.0f;
  return m;
}

// Walks a canvas tree in drawing order, as the renderer lays it out, and
// hands each live object its rectangle and its map to the screen. Returning
// false from the visitor stops the walk.
template <class Visitor>
bool Walk(const SceneObject& object, const CanvasRect& parentRect, const glm::mat3& parentToScreen,
          bool isCanvasRoot, Visitor& visit) {
  // True means carry on with the siblings; an inactive object takes its whole subtree out of the
  // walk.
  if (!object.ActiveSelf()) return true;
  // A nested canvas is skipped because the live list gives it a walk of its own, with its own
  // sorting order.
  if (!isCanvasRoot && object.GetComponent<Canvas>()) return true;
  const Transform& transform = object.transform;
  // A zero scale flattens the subtree to nothing and would leave a map that cannot be inverted.
  if (transform.localScale.x == 0.0f || transform.localScale.y == 0.0f) return true;
  const auto* rectTransform = object.GetComponent<RectTransform>();
  // The rectangle is taken without the local scale because toScreen already carries it; the scaled
  // one would apply it twice. An object without a RectTransform passes its parent's rectangle on.
  const CanvasRect rect = rectTransform ? rectTransform->UnscaledRectIn(parentRect) : parentRect;
  const glm::mat3 toScreen = RectToScreen(parentToScreen, transform, rectTransform, rect);
  if (!visit(object, rect, toScreen)) return false;
  for (const Transform* child : transform.Children()) {
    if (!Walk(child->Object(), rect, toScreen, false, visit)) return false;
  }
  return true;
}

// Brings the point back into layout space instead of moving the corners out, so a turned rectangle
// needs just four comparisons. Points on the edge count as inside.
bool Contains(const CanvasRect& rect, const glm::mat3& toScreen, glm::vec2 screenPoint) {
  const float det = glm::determinant(toScreen);
  if (det == 0.0f) return false;
  const glm::vec3 local = glm::inverse(toScreen) * glm::vec3(screenPoint, 1.0f);
  return local.x >= rect.x && local.y >= rect.y && local.x <= rect.x + rect.width &&
         local.y <= rect.y + rect.height;
}

// The nearest enabled button going up decides. If it is not interactable the answer is null, so
// the touch does not fall through to a button further out; a disabled button is passed over.
const Button* PressableOwner(const Graphic& graphic) {
  for (const Transform* t = &graphic.GetTransform(); t; t = t->Parent()) {
    if (const auto* button = t->Object().GetComponent<Button>(); button && button->IsActiveAndEnabled())
      return button->interactable ? button : nullptr;
  }
  return nullptr;
}

}  // namespace

const Graphic* CanvasPointer::Raycast(glm::vec2 screenPoint) {
  const Graphic* top = nullptr;
  for (const Canvas* canvas : CanvasesBottomUp()) {
    if (!TakesTouches(*canvas)) continue;
    auto visit = [&](const SceneObject& object, const CanvasRect& rect, const glm::mat3& toScreen) {
      for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
            Contains(rect, toScreen, screenPoint))
          top = graphic;
      }
      // The walk never stops early, since a later object may cover the one found so far.
      return true;
    };
    Walk(canvas->Object(), canvas->Rect(), CanvasToScreen(*canvas), true, visit);
  }
  return top;
}

Button* CanvasPointer::ButtonAt(glm::vec2 screenPoint) {
  const Graphic* hit = Raycast(screenPoint);
  return hit ? const_cast<Button*>(PressableOwner(*hit)) : nullptr;
}

glm::vec2 CanvasPointer::ScreenCentreOf(const RectTransform& target) {
  const Canvas* canvas = target.GetCanvas();
  if (!canvas) return glm::vec2(0.0f);
  // Stays at zero when the walk does not reach the target, for example below an inactive parent.
  glm::vec2 centre(0.0f);
  auto visit = [&](const SceneObject& object, const CanvasRect& rect, const glm::mat3& toScreen) {
    if (&object != &target.Object()) return true;
    centre = glm::vec2(toScreen * glm::vec3(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 1.0f));
    return false;
  };
  Walk(canvas->Object(), canvas->Rect(), CanvasToScreen(*canvas), true, visit);
  return centre;
}

namespace {

// Whether a touch somewhere on the button presses it: at its centre or, when
// something lies over the centre (a window over its dimmed background), at the
// first uncovered point of a grid over it, which goes to touchPoint.
bool Reachable(const Button& button, const CanvasRect& rect, const glm::mat3& toScreen,
               glm::vec2* touchPoint) {
  constexpr int GRID = 9;
  // Takes fractions of the rectangle, and writes touchPoint only on success, so a failed search
  // leaves the caller's value alone.
  auto reaches = [&](float u, float v) {
    const glm::vec2 p(toScreen * glm::vec3(rect.x + rect.width * u, rect.y + rect.height * v, 1.0f));
    if (CanvasPointer::ButtonAt(p) != &button) return false;
    if (touchPoint) *touchPoint = p;
    return true;
  };
  if (reaches(0.5f, 0.5f)) return true;
  for (int row = 0; row < GRID; ++row) {
    for (int column = 0; column < GRID; ++column) {
      // Samples cell centres, from 0.5/9 (about 0.06) to 8.5/9 (about 0.94), which keeps the
      // points off the edges. A fully covered button costs 82 raycasts: the centre and 81 cells.
      if (reaches((column + 0.5f) / GRID, (row + 0.5f) / GRID)) return true;
    }
  }
  return false;
}

}  // namespace

Button* CanvasPointer::FindPressable(std::string_view handler, glm::vec2* touchPoint) {
  // A copy: the raycasts below refill the shared list.
  const std::vector<const Canvas*> canvases = CanvasesBottomUp();
  for (const Canvas* canvas : canvases) {
    if (!TakesTouches(*canvas)) continue;
    Button* found = nullptr;
    auto visit = [&](const SceneObject& object, const CanvasRect& rect, const glm::mat3& toScreen) {
      auto* button = object.GetComponent<Button>();
      // Reachable comes last because it is the costly test. A covered button with the same handler
      // does not end the search; a later one may still be found.
      if (!button || button->handler != handler || !Reachable(*button, rect, toScreen, touchPoint))
        return true;
      found = button;
      return false;
    };
    Walk(canvas->Object(), canvas->Rect(), CanvasToScreen(*canvas), true, visit);
    if (found) return found;
  }
  return nullptr;
}

void CanvasPointer::PressableButtons(std::vector<Button*>& out) {
  out.clear();
  // Static so that its storage is reused between calls; it must stay apart from the list in
  // CanvasesBottomUp, which the raycasts in Reachable refill during this loop.
  static std::vector<const Canvas*> canvases;
  canvases = CanvasesBottomUp();
  for (const Canvas* canvas : canvases) {
    if (!TakesTouches(*canvas)) continue;
    auto visit = [&](const SceneObject& object, const CanvasRect& rect, const glm::mat3& toScreen) {
      auto* button = object.GetComponent<Button>();
      if (button && button->IsActiveAndEnabled() && button->interactable &&
          Reachable(*button, rect, toScreen, nullptr))
        out.push_back(button);
      return true;
    };
    Walk(canvas->Object(), canvas->Rect(), CanvasToScreen(*canvas), true, visit);
  }
}

ScreenRect CanvasPointer::ScreenRectOf(const RectTransform& target) {
  const Canvas* canvas = target.GetCanvas();
  if (!canvas) return {};
  ScreenRect found;
  auto visit = [&](const SceneObject& object, const CanvasRect& rect, const glm::mat3& toScreen) {
    if (&object != &target.Object()) return true;
    // Starting from the opposite extremes lets the first corner set both bounds.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec2 corner :
         {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.width, rect.y),
          glm::vec2(rect.x, rect.y + rect.height), glm::vec2(rect.x + rect.width, rect.y + rect.height)}) {
      // All four corners are mapped because a turn can make any of them the outermost: a square of
      // 100 pixels turned by 45 degrees needs a box about 141 wide.
      const glm::vec2 p(toScreen * glm::vec3(corner, 1.0f));
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    found = {low.x, low.y, high.x - low.x, high.y - low.y};
    return false;
  };
  Walk(canvas->Object(), canvas->Rect(), CanvasToScreen(*canvas), true, visit);
  return found;
}

void CanvasPointer::Dispatch(const InputEvent& event) {
  using K = InputEvent::Kind;
  if (event.kind == K::TOUCH_DOWN) {
    pressed = ButtonAt(event.position);
  } else if (event.kind == K::TOUCH_UP) {
    // Cleared on every release, wherever it happens, and before Click runs, so one press gives at
    // most one click.
    const Button* down = std::exchange(pressed, nullptr);
    Button* up = ButtonAt(event.position);
    // The null check matters: a touch that begins and ends on empty ground has both pointers null,
    // and they would compare equal.
    if (up && up == down) up->Click();
  }
}

}  // namespace vel
