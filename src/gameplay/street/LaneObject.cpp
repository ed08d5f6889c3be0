/*
 * Switches a lane object's meshes on when its lane shows it and off before it goes back to its
 * pool.
 */
#include "gameplay/street/LaneObject.h"

#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"

namespace vel {

namespace {

void ShowMeshes(SceneObject& object, bool show) {
  for (const auto& component : object.Components()) {
    if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) renderer->SetEnabled(show);
  }
  for (Transform* child : object.transform.Children()) ShowMeshes(child->Object(), show);
}

}  // namespace

void LaneObject::Show() {
  if (shown) return;
  shown = true;
  ShowMeshes(Object(), true);
}

void LaneObject::HideMeshes(SceneObject& root) { ShowMeshes(root, false); }

void LaneObject::LeaveLane(Transform& root) {
  triggerAside = false;
  // The pool gets it back hidden, as it was built; the walk through its children is skipped if it
  // was never shown.
  if (shown) ShowMeshes(root.Object(), false);
  shown = false;
  GiveBack(root);
}

}  // namespace vel
