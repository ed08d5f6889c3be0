/*
 * Keeps a GPU copy of each mesh asked for, keyed by its address. Get uploads when the entry is
 * new, belongs to an earlier mesh at that address or has another version; Upload reuses the
 * entry's GL objects and also works out the index count, winding and bounds. Entries hold weak
 * references, so the cache keeps no mesh alive.
 */
#include "platform/sdl/gl/MeshCache.h"

#include <cstddef>

#include <glm/common.hpp>

namespace vel {

namespace {

// Compares ownership rather than pointers, which works even after the old mesh has expired and
// another has taken its address.
bool SameOwner(const std::weak_ptr<const Mesh>& a, const std::shared_ptr<const Mesh>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [mesh, gpu] : entries) Free(gpu);
}

void MeshCache::Free(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto attribute = [](GLuint index, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, offsetof(Vertex, position));
  attribute(1, offsetof(Vertex, normal));
  attribute(2, offsetof(Vertex, color));
  // Unbound before anything else binds an element buffer, since that binding is stored in the
  // vertex array.
  glBindVertexArray(0);
  // An index past the vertices would make the driver read stray memory.
  bool indicesValid = true;
  for (const std::uint32_t index : mesh.indices) indicesValid = indicesValid && index < mesh.vertices.size();
  // Leftover indices are cut: 8 indices give 6, two whole triangles.
  gpu.indexCount = indicesValid ? static_cast<GLsizei>(mesh.indices.size() - mesh.indices.size() % 3) : 0;
  gpu.frontWinding = FrontWinding(mesh);
  // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
  // lies away from it.
  gpu.boundsMin = gpu.boundsMax = mesh.vertices.empty() ? glm::vec3(0.0f) : mesh.vertices.front().position;
  for (const Vertex& v : mesh.vertices) {
    gpu.boundsMin = glm::min(gpu.boundsMin, v.position);
    gpu.boundsMax = glm::max(gpu.boundsMax, v.position);
  }
  gpu.version = mesh.version;
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh || mesh->indices.size() < 3 || mesh->vertices.empty()) return nullptr;
  auto [it, added] = entries.try_emplace(mesh.get());
  GpuMesh& gpu = it->second;
  // The same address may hold a new mesh once the old one is gone.
  if (added || !SameOwner(gpu.source, mesh) || gpu.version != mesh->version) {
    Upload(*mesh, gpu);
    gpu.source = mesh;
  }
  return &gpu;
}

void MeshCache::DropUnused() {
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.source.expired()) {
      Free(it->second);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vel
