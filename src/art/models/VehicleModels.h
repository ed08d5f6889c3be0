#pragma once
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "platform/SceneObject.h"

namespace vel::models {

// Cars: CAR_GREEN (hatchback), CAR_RED (sports car), CAR_WHITE (van), CAR_TAXI.
// Pivot on the ground under the car's centre; the bonnet points along +x, the car's
// travel direction. One shared mesh per kind, on a child named "Body". Any other kind
// builds the hatchback.
SceneObject& BuildCar(INGAME_OBJECT kind, Transform* parent = nullptr);

// The car's bounding box: size, and its centre relative to the pivot (for trigger volumes).
struct CarBounds {
  glm::vec3 size;
  glm::vec3 center;
};
CarBounds GetCarBounds(INGAME_OBJECT kind);

}  // namespace vel::models
