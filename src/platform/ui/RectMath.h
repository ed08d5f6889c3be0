#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

namespace vel {

// The 2D maps that place a canvas tree on the screen, shared by drawing and
// by finding what a touch lands on so the two always agree.
glm::mat3 Translation2D(glm::vec2 offset);
// A rectangle's own turn (about z) and scale around its pivot point.
glm::mat3 PivotTransform(const Transform& transform, glm::vec2 pivotPoint);
// No turn and no scale: the rectangle is drawn where its layout puts it.
bool IsPlain(const Transform& transform);
// Where an object laid out at rect lands on the screen: its parent's map, with
// the rectangle's own turn and scale about its pivot when it has any.
glm::mat3 RectToScreen(const glm::mat3& parentToScreen, const Transform& transform,
                       const RectTransform* rectTransform, const CanvasRect& rect);

}  // namespace vel
