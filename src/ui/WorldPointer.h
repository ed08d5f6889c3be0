#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace vel {

class RectTransform;
class Transform;
class WorldLabels;

// Keeps a rectangle of the canvas where a point of the world is seen, moved
// by an offset: the tap hint's finger stays under the courier as it runs.
// The rectangle is anchored at the middle of a parent that spans the canvas.
class WorldPointer : public Component {
 public:
  RectTransform* rect = nullptr;
  const WorldLabels* labels = nullptr;
  // Null: the courier.
  const Transform* target = nullptr;
  glm::vec3 targetOffset{0.0f};  // world units from the target's origin
  glm::vec2 offset{0.0f};        // canvas units from where the target is seen

 protected:
  void OnEnable() override { LateUpdate(); }
  // After the camera has followed the courier.
  void LateUpdate() override;
};

}  // namespace vel
