#pragma once
#include "config/Enums.h"
#include "platform/SceneObject.h"

namespace vel::models {

// One of the inventory's balls, of radius 1 around its root's origin, in the
// look of its kind: the common ones a plain pattern, the rare ones ringed
// like a planet, the legendary one with sun rays round its middle. Any other
// kind is a plain grey ball.
SceneObject& BuildBall(INVENTORY_OBJECT kind, Transform* parent);

}  // namespace vel::models
