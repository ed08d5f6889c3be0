#include "platform/sdl/gl/MeshWinding.h"

#include <glm/geometric.hpp>

namespace vel {

namespace {

constexpr float DEGENERATE_AREA = 1e-12f;

}  // namespace

bool WindsConsistently(const Mesh& mesh) {
  const std::size_t count = mesh.indices.size() - mesh.indices.size() % 3;
  for (std::size_t i = 0; i < count; i += 3) {
    const std::uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
    if (ia >= mesh.vertices.size() || ib >= mesh.vertices.size() || ic >= mesh.vertices.size()) return false;
    const Vertex &a = mesh.vertices[ia], &b = mesh.vertices[ib], &c = mesh.vertices[ic];
    // In a left-handed frame the right-hand cross product of a triangle seen
    // counter-clockwise points away from the viewer.
    const glm::vec3 away = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(away, away) < DEGENERATE_AREA) continue;
    if (glm::dot(away, a.normal + b.normal + c.normal) >= 0.0f) return false;
  }
  return true;
}

}  // namespace vel
