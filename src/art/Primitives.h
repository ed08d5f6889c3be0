#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace vel {

// Adds an axis-aligned box with flat faces to a mesh under construction.
void AppendBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 color);
std::shared_ptr<Mesh> MakeBox(glm::vec3 size, glm::vec3 color);

}  // namespace vel
