/*
 * Each frame, projects the middle of a canvas rectangle into the world through the camera over the
 * canvases, then sets the object's position, rotation and scale from it. Without such a camera or
 * a canvas, the object stays as it was.
 */
#include "platform/render/OverCanvasAnchor.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

void OverCanvasAnchor::LateUpdate() {
  const Camera* camera = Camera::OverUi();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!camera || !canvas) return;
  Transform& transform = GetTransform();
  const glm::vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : glm::vec3(1.0f);
  // The scale below is divided by the parent's, so a zero on one axis has to stop here.
  if (parentScale.x == 0.0f || parentScale.y == 0.0f || parentScale.z == 0.0f) return;
  const glm::vec2 centre = CanvasPointer::ScreenCentreOf(*rect);
  const float pixelsPerUnit = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  const glm::vec3 at = camera->ScreenToWorldPoint({centre, depth}, Screen::width, Screen::height);
  // A second point, one canvas unit to the right; its distance from the first is that unit's
  // length in the world. At 0.02 under a parent scaled by 2, the local scale becomes 0.01.
  const glm::vec3 aside = camera->ScreenToWorldPoint({centre + glm::vec2(pixelsPerUnit, 0), depth},
                                                     Screen::width, Screen::height);
  const Transform& eye = camera->GetTransform();
  transform.SetPosition(at);
  transform.SetRotation(glm::quatLookAtLH(glm::normalize(at - eye.Position()), eye.Up()));
  transform.localScale = glm::distance(at, aside) / parentScale;
}

}  // namespace vel
