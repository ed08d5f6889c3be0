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
// between zero and its own height minus the viewport's along y.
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
};

}  // namespace vel
