#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace vel::models {

// Ground pieces of the rows, spanning the whole row width along x.

// A slab from z0 to z1 (either order) whose top is at `topY`, 0.4 thick.
void AppendSlab(Mesh& mesh, const glm::mat4& place, float z0, float z1, float topY, glm::vec3 top,
                glm::vec3 side);
// Paving stones from z0 to z1 with their seams, the top at y = 0.
void AppendPaving(Mesh& mesh, const glm::mat4& place, float z0, float z1);
// A kerb stone strip centred on z, standing slightly proud of the ground.
void AppendKerb(Mesh& mesh, const glm::mat4& place, float z);
// A flat painted mark lying on ground level (y = 0): x0..x1 by z0..z1.
void AppendPaint(Mesh& mesh, const glm::mat4& place, float x0, float x1, float z0, float z1, glm::vec3 color);

}  // namespace vel::models
