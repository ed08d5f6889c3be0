#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"

namespace vel::models {

// The mesh called `name`, built by `build` on first use and shared afterwards.
std::shared_ptr<const Mesh> SharedMesh(const std::string& name, const std::function<void(Mesh&)>& build);
// Builds every shared mesh again in place, for the objects that show it: the
// colours they are built from have changed.
void RebuildSharedMeshes();

// Axis-aligned box around a mesh's vertices, in the mesh's own frame.
struct MeshBounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 Size() const { return max - min; }
  glm::vec3 Center() const { return (min + max) * 0.5f; }
};
MeshBounds BoundsOf(const Mesh& mesh);

// An empty object (a pivot or a marker) under `parent` at a local position.
SceneObject& AddPivot(const std::string& name, Transform* parent, glm::vec3 localPosition = glm::vec3(0.0f));

// An object that shows `mesh`, under `parent` at a local position.
SceneObject& AddMeshObject(const std::string& name, Transform* parent, std::shared_ptr<const Mesh> mesh,
                           glm::vec3 localPosition = glm::vec3(0.0f), Color tint = {1, 1, 1, 1});

}  // namespace vel::models
