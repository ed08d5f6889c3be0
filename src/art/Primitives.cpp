#include "art/Primitives.h"

#include <array>

namespace vel {

void AppendBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 color) {
  const glm::vec3 h = size * 0.5f;
  struct Face {
    glm::vec3 normal, u, v;
  };
  static constexpr std::array<Face, 6> faces{{
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  }};
  for (const Face& f : faces) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 c = center + f.normal * h;
    const glm::vec3 u = f.u * h, v = f.v * h;
    mesh.vertices.push_back({c - u - v, f.normal, color});
    mesh.vertices.push_back({c + u - v, f.normal, color});
    mesh.vertices.push_back({c + u + v, f.normal, color});
    mesh.vertices.push_back({c - u + v, f.normal, color});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

std::shared_ptr<Mesh> MakeBox(glm::vec3 size, glm::vec3 color) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "box";
  AppendBox(*mesh, glm::vec3(0.0f), size, color);
  return mesh;
}

}  // namespace vel
