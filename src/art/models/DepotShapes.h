#pragma once
#include <glm/mat4x4.hpp>

#include "platform/render/Mesh.h"

namespace vel::models {

// The middle pavement's depots: 3.8 long along x, 3.6 deep along z, standing on y = 0
// around the placement's origin, with a hatch in their -x wall where the belt comes out.
void AppendParcelDepot(Mesh& mesh, const glm::mat4& place);
void AppendFastFoodDepot(Mesh& mesh, const glm::mat4& place);
void AppendDogDepot(Mesh& mesh, const glm::mat4& place);

// The belt from x0 to x1 along the placement's x axis, its top at `topY`.
void AppendConveyor(Mesh& mesh, const glm::mat4& place, float x0, float x1, float topY);

}  // namespace vel::models
