#pragma once
#include "platform/SceneObject.h"

namespace vel::models {

// The free gift: a wrapped box with a gold ribbon and bow, standing on its
// root's origin, about one unit wide and tall.
SceneObject& BuildGift(Transform* parent);

}  // namespace vel::models
