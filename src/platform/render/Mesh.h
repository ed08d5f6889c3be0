#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace vel {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec3 color;  // flat vertex colour, lit by the renderer
};

// Triangles in object space. Meshes are built once and shared by every
// object that shows them; the renderer uploads each one the first time it is drawn.
struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, Color tint = {1, 1, 1, 1})
      : mesh(std::move(mesh)), tint(tint) {}
  std::shared_ptr<const Mesh> mesh;
  Color tint{1, 1, 1, 1};  // multiplies the vertex colours; alpha below 1 draws blended
};

}  // namespace vel
