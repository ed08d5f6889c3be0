/*
 * Appends two kinds of marker geometry to a caller's mesh: flat rings for the ground and
 * inside-out shells that serve as outlines. Both count their indices from the vertices already in
 * the mesh, so repeated calls can build up one mesh, as the two-tone rings and double rims do.
 */
#include "art/models/CourierMarks.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "art/models/ModelParts.h"

namespace vel::models {

// Each segment has four vertices of its own, inner then outer at its start and again at its end;
// the power-up ring recolours by groups of four and relies on this.
void AppendGroundRing(Mesh& mesh, float inner, float outer, float height, int segments, glm::vec3 color) {
  if (segments < 3 || outer <= inner) return;
  const glm::vec3 up(0, 1, 0);
  for (int i = 0; i < segments; ++i) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int step : {i, i + 1}) {
      const float angle =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(segments);
      const glm::vec3 along(std::cos(angle), 0, std::sin(angle));
      mesh.vertices.push_back({along * inner + glm::vec3(0, height, 0), up, color});
      mesh.vertices.push_back({along * outer + glm::vec3(0, height, 0), up, color});
    }
    // Counter-clockwise seen from above.
    for (std::uint32_t corner : {0u, 2u, 1u, 1u, 2u, 3u}) mesh.indices.push_back(base + corner);
  }
}

void AppendOutlineShell(Mesh& mesh, const Mesh& source, float thickness, glm::vec3 color) {
  if (source.vertices.empty()) return;
  const glm::vec3 centre = BoundsOf(source).Center();
  // Moves by a fixed distance, not a scale: 0.5 from the centre becomes 0.57 for a thickness of
  // 0.07. A vertex exactly at the centre has no direction and stays put.
  auto pushed = [&](std::uint32_t index) {
    const glm::vec3 p = source.vertices[index].position;
    const glm::vec3 away = p - centre;
    const float length = glm::length(away);
    return length > 0.0f ? p + away / length * thickness : p;
  };
  // `mesh` must not be `source`, or the index list would grow as fast as this loop reads it.
  for (std::size_t t = 0; t + 2 < source.indices.size(); t += 3) {
    // Turned round, with the normal of the face as pushed: pointing inwards,
    // so the renderer takes the far side for the front.
    const glm::vec3 a = pushed(source.indices[t]), b = pushed(source.indices[t + 2]),
                    c = pushed(source.indices[t + 1]);
    const glm::vec3 turn = glm::cross(b - a, c - a);
    // A triangle without area would give a NaN normal.
    if (glm::dot(turn, turn) < 1e-18f) continue;
    const glm::vec3 normal = glm::normalize(turn);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const glm::vec3& corner : {a, b, c}) mesh.vertices.push_back({corner, normal, color});
    for (std::uint32_t k = 0; k < 3; ++k) mesh.indices.push_back(base + k);
  }
}

}  // namespace vel::models
