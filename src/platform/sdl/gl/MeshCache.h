#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"
#include "platform/sdl/gl/MeshWinding.h"

namespace vel {

struct GpuMesh {
  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
  Winding frontWinding = Winding::MIXED;       // MIXED draws both sides
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of the vertices, in model space
  std::uint64_t version = 0;
  std::weak_ptr<const Mesh> source;
};

// Vertex and index buffers of each mesh in use, uploaded the first time it is
// drawn and again when its version changes. Entries of meshes that no longer
// exist are freed by DropUnused. Needs a current GL context for its whole life.
class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // Null for an empty mesh; an index count of 0 for a mesh whose indices
  // point past its vertices.
  const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
  void DropUnused();
  std::size_t Size() const { return entries.size(); }

 private:
  static void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);
  std::unordered_map<const Mesh*, GpuMesh> entries;
};

}  // namespace vel
