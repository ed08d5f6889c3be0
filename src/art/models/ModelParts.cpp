/*
 * Keeps one mesh per name for the whole run, together with the function that built it, and makes
 * the scene objects that show such meshes. Because a rebuild refills the same Mesh objects,
 * everything holding a pointer from SharedMesh sees the new geometry without being touched.
 */
#include "art/models/ModelParts.h"

#include <map>
#include <utility>

#include <glm/common.hpp>

namespace vel::models {

namespace {

struct Built {
  std::shared_ptr<Mesh> mesh;
  // Kept for later rebuilds, so whatever it captures must stay valid for as long as the program
  // runs.
  std::function<void(Mesh&)> build;
};

// By name, so a mesh built from another (an outline from its part) is rebuilt after it.
std::map<std::string, Built>& BuiltMeshes() {
  static std::map<std::string, Built> meshes;
  return meshes;
}

}  // namespace

// Only the name is looked up: for a known name `build` is ignored, so different geometry needs a
// different name.
std::shared_ptr<const Mesh> SharedMesh(const std::string& name, const std::function<void(Mesh&)>& build) {
  auto& meshes = BuiltMeshes();
  auto found = meshes.find(name);
  if (found != meshes.end()) return found->second.mesh;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  build(*mesh);
  return meshes.emplace(name, Built{std::move(mesh), build}).first->second.mesh;
}

void RebuildSharedMeshes() {
  for (auto& [name, built] : BuiltMeshes()) {
    Mesh& mesh = *built.mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    built.build(mesh);
    // Marks the contents as changed, since the pointer stays the same.
    ++mesh.version;
  }
}

MeshBounds BoundsOf(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  MeshBounds bounds{mesh.vertices.front().position, mesh.vertices.front().position};
  for (const Vertex& v : mesh.vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  return bounds;
}

SceneObject& AddPivot(const std::string& name, Transform* parent, glm::vec3 localPosition) {
  SceneObject& object = SceneObject::Create(name, parent);
  object.transform.localPosition = localPosition;
  return object;
}

SceneObject& AddMeshObject(const std::string& name, Transform* parent, std::shared_ptr<const Mesh> mesh,
                           glm::vec3 localPosition, Color tint) {
  SceneObject& object = AddPivot(name, parent, localPosition);
  object.AddComponent<MeshRenderer>(std::move(mesh), tint);
  return object;
}

}  // namespace vel::models
