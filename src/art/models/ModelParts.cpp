/*
 * Keeps one cache of meshes by name for the whole program and hangs them on new scene objects, so
 * a model built many times shares its geometry.
 */
#include "art/models/ModelParts.h"

#include <map>
#include <utility>

#include <glm/common.hpp>

namespace vel::models {

std::shared_ptr<const Mesh> SharedMesh(const std::string& name, const std::function<void(Mesh&)>& build) {
  static std::map<std::string, std::shared_ptr<const Mesh>> meshes;
  auto found = meshes.find(name);
  // The name alone decides a hit and `build` is then not run, so two different shapes given one
  // name would both show whichever was built first.
  if (found != meshes.end()) return found->second;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  build(*mesh);
  return meshes.emplace(name, std::move(mesh)).first->second;
}

MeshBounds BoundsOf(const Mesh& mesh) {
  // With no first vertex to start from, the result is the default zero-sized box at the origin.
  if (mesh.vertices.empty()) return {};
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
