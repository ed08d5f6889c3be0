#include "platform/sdl/gl/MeshWinding.h"

#include <glm/geometric.hpp>

namespace vel {

namespace {

constexpr float DEGENERATE_AREA = 1e-12f;

}  // namespace

Winding FrontWinding(const Mesh& mesh) {
  const std::size_t count = mesh.indices.size() - mesh.indices.size() % 3;
  bool alongNormals = false, againstNormals = false;
  for (std::size_t i = 0; i < count; i += 3) {
    const std::uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
    if (ia >= mesh.vertices.size() || ib >= mesh.vertices.size() || ic >= mesh.vertices.size())
      return Winding::MIXED;
    const Vertex &a = mesh.vertices[ia], &b = mesh.vertices[ib], &c = mesh.vertices[ic];
    const glm::vec3 turn = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(turn, turn) < DEGENERATE_AREA) continue;
    if (glm::dot(turn, a.normal + b.normal + c.normal) > 0.0f) {
      alongNormals = true;
    } else {
      againstNormals = true;
    }
  }
  if (alongNormals == againstNormals) return Winding::MIXED;
  // With x right, y up and the view along +z, a triangle that turns
  // counter-clockwise on screen has its cross product pointing away from the
  // viewer: against the normal of a face that looks at the viewer.
  return alongNormals ? Winding::CLOCKWISE : Winding::COUNTER_CLOCKWISE;
}

}  // namespace vel
