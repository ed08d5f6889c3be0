#pragma once
#include <glm/mat4x4.hpp>

#include "platform/render/Mesh.h"

namespace vel::models {

// The middle pavement's depots. The building is 3.8 long along x and 3.6 deep along z,
// standing on y = 0 around its placement, with a hatch in its -x wall where the belt
// comes out. The street sign shows the depot's goods on both faces of a board in the
// x-y plane leaning back, about 1.9 high, so it can stand where the camera sees it.
void AppendParcelDepot(Mesh& mesh, const glm::mat4& building, const glm::mat4& sign);
void AppendFastFoodDepot(Mesh& mesh, const glm::mat4& building, const glm::mat4& sign);
void AppendDogDepot(Mesh& mesh, const glm::mat4& building, const glm::mat4& sign);

// The belt from x0 to x1 along the placement's x axis, its top at `topY`.
void AppendConveyor(Mesh& mesh, const glm::mat4& place, float x0, float x1, float topY);

}  // namespace vel::models
