#pragma once
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace vel {

class Button;
class Graphic;
class RectTransform;

// Touches on the canvases: finds the topmost graphic under a screen point,
// across canvases by sorting order, and clicks the button it belongs to when
// a touch begins and ends on the same one. Only canvases with an enabled
// UIEventSystem take touches.
class CanvasPointer {
 public:
  static void Dispatch(const InputEvent& event);
  static const Graphic* Raycast(glm::vec2 screenPoint);
  // The button a touch at the point would press: interactable, nothing over it.
  static Button* ButtonAt(glm::vec2 screenPoint);
  // Where a rectangle's centre is drawn, in screen pixels.
  static glm::vec2 ScreenCentreOf(const RectTransform& rect);
  // The button bound to a handler that a touch would press, or null, and the
  // point to touch: its centre, or when something lies over the centre (a
  // window over its dimmed background), the first uncovered point of a grid
  // over it.
  static Button* FindPressable(std::string_view handler, glm::vec2* touchPoint = nullptr);
  // Every button a touch would press now, in drawing order, into a list kept by the caller.
  static void PressableButtons(std::vector<Button*>& out);
  // The smallest screen rectangle, in pixels, around where a rectangle is drawn.
  static ScreenRect ScreenRectOf(const RectTransform& rect);
  static void Reset() { pressed = nullptr; }

 private:
  static inline const Button* pressed = nullptr;
};

}  // namespace vel
