/*
 * Moves a content rectangle with the finger and lets it glide on afterwards. While a drag lasts,
 * Update turns pointer movement into content movement and keeps a smoothed speed; once the finger
 * lifts, later updates spend that speed. Both paths go through MoveContent to SetContentPosition,
 * which holds the content in its span.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

namespace {
// Below this a glide has ended (canvas units per second).
constexpr float STOP_SPEED = 1.0f;
// How fast the measured speed follows the finger while it drags.
constexpr float VELOCITY_FOLLOW = 10.0f;
// A finger that shakes less than this (canvas units) while it is down taps.
constexpr float TAP_REACH = 12.0f;
}  // namespace

void ScrollRect::SetContentPosition(glm::vec2 position) {
  if (!content || !viewport) return;
  const CanvasRect view = viewport->Rect();
  const glm::vec2 size = content->sizeDelta;
  // A viewport 300 wide over content 1000 wide allows x from -700 to 0. Content smaller than the
  // viewport is pinned at 0, and the bounds stay in the order std::clamp requires.
  const float minX = std::min(0.0f, view.width - size.x);
  const float maxY = std::max(0.0f, size.y - view.height);
  const glm::vec2 kept(std::clamp(position.x, minX, 0.0f), std::clamp(position.y, 0.0f, maxY));
  // Meeting an end stops the glide along that axis.
  if (kept.x != position.x) velocity.x = 0;
  if (kept.y != position.y) velocity.y = 0;
  content->anchoredPosition = kept;
}

glm::vec2 ScrollRect::ContentPosition() const {
  return content ? content->anchoredPosition : glm::vec2(0.0f);
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  SetContentPosition(ContentPosition() + delta);
}

float ScrollRect::CanvasScale() const {
  const Canvas* canvas = viewport ? viewport->GetCanvas() : nullptr;
  return canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
}

bool ScrollRect::TouchStartsHere(glm::vec2 screenPoint) const {
  const Graphic* hit = CanvasPointer::Raycast(screenPoint);
  if (!hit || !viewport) return false;
  const Transform& touched = hit->GetTransform();
  // The topmost graphic must belong to the viewport's tree, so a window drawn over it keeps the
  // drag from starting.
  return &touched == &viewport->GetTransform() || touched.IsChildOf(viewport->GetTransform());
}

void ScrollRect::EndDrag() {
  // Cleared before the callback, which therefore already sees Dragging() as false.
  dragging = false;
  if (onEndDrag) onEndDrag();
}

void ScrollRect::OnDisable() {
  if (dragging) EndDrag();
  velocity = glm::vec2(0.0f);
}

void ScrollRect::Update() {
  if (!content || !viewport) return;
  const float dt = Time::unscaledDeltaTime;
  if (!dragging && Input::TouchDown() && TouchStartsHere(Input::TouchPosition())) {
    dragging = true;
    lastPointer = downPointer = Input::TouchPosition();
    reach = 0.0f;
    velocity = glm::vec2(0.0f);
    if (onBeginDrag) onBeginDrag();
  }
  if (dragging) {
    const glm::vec2 pointer = Input::TouchPosition();
    const glm::vec2 before = ContentPosition();
    // Pointer positions are screen pixels: 30 pixels at scale 2 move the content by 15 units.
    MoveContent((pointer - lastPointer) / CanvasScale());
    lastPointer = pointer;
    // Keeps the farthest distance, so a finger that wanders off and comes back is not a tap.
    reach = std::max(reach, glm::distance(pointer, downPointer) / CanvasScale());
    if (dt > 0) {
      // Measured from the content, not the finger, so pushing against an end builds up no speed.
      const glm::vec2 measured = (ContentPosition() - before) / dt;
      // At 0.016 s a frame closes 16% of the gap; the cap at 1 stops long frames from
      // overshooting.
      velocity += (measured - velocity) * std::min(1.0f, dt * VELOCITY_FOLLOW);
    }
    if (!Input::Touching()) {
      EndDrag();
      if (reach < TAP_REACH && onTap) onTap(downPointer);
    }
    return;
  }
  if (velocity == glm::vec2(0.0f)) return;
  // The power makes the slowdown independent of frame rate: two half-second steps leave the same
  // share as one full second.
  velocity *= std::pow(decelerationRate, dt);
  if (std::abs(velocity.x) < STOP_SPEED) velocity.x = 0;
  if (std::abs(velocity.y) < STOP_SPEED) velocity.y = 0;
  MoveContent(velocity * dt);
}

}  // namespace vel
