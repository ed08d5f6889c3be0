#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace vel {

class RectTransform;

// Lets a finger drag a content rectangle inside the viewport this component
// sits on, and keeps it gliding after release, slowing down, until it stops
// or meets an end. The content never leaves the viewport's span: its position
// stays between the viewport's size minus its own and zero along x, and
// between zero and its own height minus the viewport's along y. A touch that
// ends close to where it began is a tap, told apart from a drag.
class ScrollRect : public Component {
 public:
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  bool horizontal = true;
  bool vertical = false;
  // The share of the speed left after one second of gliding.
  float decelerationRate = 0.135f;
  // Canvas units per second, along the axes that scroll.
  glm::vec2 velocity{0.0f};
  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;
  // After onEndDrag, when the finger stayed within a tap's reach; with the
  // screen point it came down at.
  std::function<void(glm::vec2 screenPoint)> onTap;

  bool Dragging() const { return dragging; }
  // Moves the content by a distance in canvas units, kept inside its span.
  void MoveContent(glm::vec2 delta);
  void SetContentPosition(glm::vec2 position);
  glm::vec2 ContentPosition() const;

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  bool TouchStartsHere(glm::vec2 screenPoint) const;
  float CanvasScale() const;
  void EndDrag();
  bool dragging = false;
  glm::vec2 lastPointer{0.0f};
  glm::vec2 downPointer{0.0f};
  // The farthest the finger has gone from where it came down, in canvas units.
  float reach = 0.0f;
};

}  // namespace vel
