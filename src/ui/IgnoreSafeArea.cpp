/*
 * Pushes an element's edges outward by the safe area's insets, working on corner offsets and then
 * turning them back into a position and size.
 */
#include "ui/IgnoreSafeArea.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/CanvasConfig.h"

namespace vel {

namespace {

// The offsets of a rectangle's lower-left and upper-right corners from its anchors.
glm::vec2 LowerLeftOffset(const RectTransform& r) { return r.anchoredPosition - r.sizeDelta * r.pivot; }
glm::vec2 UpperRightOffset(const RectTransform& r) {
  return r.anchoredPosition + r.sizeDelta * (glm::vec2(1.0f) - r.pivot);
}

// Inverse of the two functions above. The size is set first because the position is worked out
// from it.
void SetOffsets(RectTransform& r, glm::vec2 lowerLeft, glm::vec2 upperRight) {
  r.sizeDelta = upperRight - lowerLeft;
  r.anchoredPosition = lowerLeft + r.sizeDelta * r.pivot;
}

}  // namespace

void IgnoreSafeArea::OnEnable() {
  if (initialized) return;
  // Set before the checks, so a call with a missing reference also uses up the single attempt.
  initialized = true;
  if (!parentCanvas || !parentCanvas->safeAreaRect || !rect) return;
  const RectTransform& safe = *parentCanvas->safeAreaRect;
  glm::vec2 lowerLeft = LowerLeftOffset(*rect), upperRight = UpperRightOffset(*rect);
  const glm::vec2 safeLowerLeft = LowerLeftOffset(safe), safeUpperRight = UpperRightOffset(safe);
  // Safe offsets of 40 and -40 turn element offsets of 0 and 0 into -40 and 40, widening it by 80.
  if (resizeHorizontal) {
    lowerLeft.x -= safeLowerLeft.x;
    upperRight.x -= safeUpperRight.x;
  }
  if (resizeVertical) {
    lowerLeft.y -= safeLowerLeft.y;
    upperRight.y -= safeUpperRight.y;
  }
  SetOffsets(*rect, lowerLeft, upperRight);
}

void IPhoneXOverlay::OnEnable() { SceneObject::Destroy(Object()); }

}  // namespace vel
