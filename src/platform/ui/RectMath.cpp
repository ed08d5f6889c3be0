/*
 * Builds 3x3 matrices that act on 2D points written as (x, y, 1). RectToScreen multiplies an
 * object's own turn and scale onto its parent's map, and hands that map on unchanged for a plain
 * object.
 */
#include "platform/ui/RectMath.h"

#include <cmath>

namespace vel {

glm::mat3 Translation2D(glm::vec2 offset) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(offset, 1.0f);
  return m;
}

glm::mat3 PivotTransform(const Transform& transform, glm::vec2 pivotPoint) {
  const glm::vec3 right = transform.localRotation * glm::vec3(1, 0, 0);
  const float angle = std::atan2(right.y, right.x);
  const float c = std::cos(angle), s = std::sin(angle);
  glm::mat3 turnAndScale(1.0f);
  turnAndScale[0] = glm::vec3(c * transform.localScale.x, s * transform.localScale.x, 0);
  turnAndScale[1] = glm::vec3(-s * transform.localScale.y, c * transform.localScale.y, 0);
  // Applied from right to left: with the pivot at (50, 50), scale 2 and no turn, (100, 50) goes to
  // (50, 0), then (100, 0), then (150, 50).
  return Translation2D(pivotPoint) * turnAndScale * Translation2D(-pivotPoint);
}

glm::mat3 RectToScreen(const glm::mat3& parentToScreen, const Transform& transform,
                       const RectTransform* rectTransform, const CanvasRect& rect) {
  if (!rectTransform || IsPlain(transform)) return parentToScreen;
  const glm::vec2 pivotPoint =
      glm::vec2(rect.x, rect.y) + glm::vec2(rect.width, rect.height) * rectTransform->pivot;
  return parentToScreen * PivotTransform(transform, pivotPoint);
}

bool IsPlain(const Transform& transform) {
  const glm::quat& q = transform.localRotation;
  return transform.localScale.x == 1.0f && transform.localScale.y == 1.0f && q.x == 0 && q.y == 0 && q.z == 0;
}

}  // namespace vel
