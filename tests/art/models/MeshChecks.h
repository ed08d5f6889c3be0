#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Mesh.h"

// Inspection tools for procedural meshes: nothing is drawn, the geometry itself is
// measured the way the game and the renderer will use it.
namespace vel::test {

struct Triangle {
  glm::vec3 a, b, c;
  glm::vec3 normal;  // the first vertex's stored normal
  glm::vec3 color;
  glm::vec3 Cross() const { return glm::cross(b - a, c - a); }
  float Area() const { return 0.5f * glm::length(Cross()); }
};

inline std::vector<Triangle> TrianglesOf(const Mesh& mesh, const glm::mat4& toWorld = glm::mat4(1.0f)) {
  std::vector<Triangle> triangles;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  const auto at = [&](std::uint32_t i) {
    return glm::vec3(toWorld * glm::vec4(mesh.vertices[i].position, 1.0f));
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex& first = mesh.vertices[mesh.indices[i]];
    triangles.push_back({at(mesh.indices[i]), at(mesh.indices[i + 1]), at(mesh.indices[i + 2]),
                         glm::normalize(normalMatrix * first.normal), first.color});
  }
  return triangles;
}

// Everything wrong with a mesh as the renderer would meet it; empty when sound.
inline std::vector<std::string> MeshProblems(const Mesh& mesh) {
  std::vector<std::string> problems;
  const auto report = [&](const std::string& what, std::size_t where) {
    std::ostringstream text;
    text << mesh.name << ": " << what << " at " << where;
    problems.push_back(text.str());
  };
  if (mesh.vertices.empty() || mesh.indices.empty()) problems.push_back(mesh.name + ": empty");
  if (mesh.indices.size() % 3 != 0) problems.push_back(mesh.name + ": index count not a multiple of 3");
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.vertices.size()) report("index out of range", i);
  }
  if (!problems.empty()) return problems;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& v = mesh.vertices[i];
    if (std::abs(glm::length(v.normal) - 1.0f) > 1e-3f) report("normal not unit length", i);
    for (float c : {v.color.r, v.color.g, v.color.b}) {
      if (!(c >= 0.0f && c <= 1.0f)) report("colour outside 0..1", i);
    }
    for (float p : {v.position.x, v.position.y, v.position.z}) {
      if (!std::isfinite(p)) report("position not finite", i);
    }
  }
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
    const glm::vec3 cross = glm::cross(b - a, c - a);
    if (glm::length(cross) < 1e-9f) {
      report("degenerate triangle", t / 3);
      continue;
    }
    // Flat shading: all three corners carry the face's own normal, matching its winding.
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec3 n = mesh.vertices[mesh.indices[t + k]].normal;
      if (glm::dot(glm::normalize(cross), n) < 0.99f) {
        report("normal disagrees with winding", t / 3);
        break;
      }
    }
  }
  return problems;
}

// Volume enclosed by the triangles (divergence theorem); positive when they face outwards.
inline float SignedVolume(const Mesh& mesh) {
  double volume = 0.0;
  for (const Triangle& t : TrianglesOf(mesh)) volume += glm::dot(t.a, glm::cross(t.b, t.c)) / 6.0;
  return static_cast<float>(volume);
}

struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};
  void Add(glm::vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool Empty() const { return min.x > max.x; }
  glm::vec3 Size() const { return max - min; }
  bool Contains(glm::vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

inline Bounds BoundsOf(const Mesh& mesh, const glm::mat4& toWorld = glm::mat4(1.0f)) {
  Bounds bounds;
  for (const Vertex& v : mesh.vertices) bounds.Add(glm::vec3(toWorld * glm::vec4(v.position, 1.0f)));
  return bounds;
}

struct DrawnMesh {
  const SceneObject* object;
  const Mesh* mesh;
  glm::mat4 toWorld;
};

// Every mesh an object tree shows (active or not), with where it is drawn.
inline std::vector<DrawnMesh> MeshesOf(const SceneObject& root) {
  std::vector<DrawnMesh> found;
  std::vector<const SceneObject*> pending{&root};
  while (!pending.empty()) {
    const SceneObject* object = pending.back();
    pending.pop_back();
    if (const auto* renderer = object->GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
      found.push_back({object, renderer->mesh.get(), object->transform.LocalToWorld()});
    }
    for (const Transform* child : object->transform.Children()) pending.push_back(&child->Object());
  }
  return found;
}

inline bool IsOutline(const Mesh& mesh) {
  return mesh.name.size() >= 8 && mesh.name.compare(mesh.name.size() - 8, 8, "_outline") == 0;
}

// The box of what the tree shows, outline rims left out.
inline Bounds WorldBoundsOf(const SceneObject& root) {
  Bounds bounds;
  for (const DrawnMesh& drawn : MeshesOf(root)) {
    if (IsOutline(*drawn.mesh)) continue;
    const Bounds b = BoundsOf(*drawn.mesh, drawn.toWorld);
    if (!b.Empty()) {
      bounds.Add(b.min);
      bounds.Add(b.max);
    }
  }
  return bounds;
}

struct Surface {
  float y;
  glm::vec3 color;
};

// The highest upward-facing surface of the tree above the point (x, z), if any:
// what something standing there would rest on, and its colour.
inline std::optional<Surface> SurfaceAt(const SceneObject& root, float x, float z) {
  std::optional<Surface> best;
  for (const DrawnMesh& drawn : MeshesOf(root)) {
    for (const Triangle& t : TrianglesOf(*drawn.mesh, drawn.toWorld)) {
      if (t.normal.y < 0.5f) continue;
      const auto edge = [](glm::vec3 p, glm::vec3 q, float px, float pz) {
        return (q.x - p.x) * (pz - p.z) - (q.z - p.z) * (px - p.x);
      };
      const float e0 = edge(t.a, t.b, x, z), e1 = edge(t.b, t.c, x, z), e2 = edge(t.c, t.a, x, z);
      const bool inside = (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
      if (!inside) continue;
      // Height of the triangle's plane at (x, z).
      const glm::vec3 n = t.Cross();
      const float y = t.a.y - (n.x * (x - t.a.x) + n.z * (z - t.a.z)) / n.y;
      if (!best || y > best->y) best = Surface{y, t.color};
    }
  }
  return best;
}

// The colour covering the largest area of a mesh.
inline glm::vec3 DominantColor(const Mesh& mesh) {
  std::map<std::tuple<float, float, float>, float> areas;
  for (const Triangle& t : TrianglesOf(mesh)) areas[{t.color.r, t.color.g, t.color.b}] += t.Area();
  const auto best = std::max_element(areas.begin(), areas.end(),
                                     [](const auto& l, const auto& r) { return l.second < r.second; });
  const auto [r, g, b] = best->first;
  return {r, g, b};
}

// Vertices of one colour in world space: where a part (headlights, eyes, a nose) sits.
inline Bounds BoundsOfColor(const SceneObject& root, glm::vec3 color) {
  Bounds bounds;
  for (const DrawnMesh& drawn : MeshesOf(root)) {
    for (const Vertex& v : drawn.mesh->vertices) {
      if (glm::length(v.color - color) < 1e-4f)
        bounds.Add(glm::vec3(drawn.toWorld * glm::vec4(v.position, 1.0f)));
    }
  }
  return bounds;
}

// Every model test builds objects into the static world; each starts and ends empty.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
};

}  // namespace vel::test
