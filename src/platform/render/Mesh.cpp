#include "platform/render/Mesh.h"

#include <utility>

#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/SlottedList.h"

namespace vel {

MeshRenderer::MeshRenderer() { CountNew(); }
MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Color tint) : mesh(std::move(mesh)), tint(tint) {
  CountNew();
}
MeshRenderer::~MeshRenderer() {
  Unlist();
  --existing;
}

// Renderers are made while loading or as a pool grows, so the lists make
// their room then: one enabled in play, or going free of its region, finds it.
void MeshRenderer::CountNew() {
  ++existing;
  KeepRoom(liveRenderers, existing);
  KeepRoom(outsideRegions, existing);
}

void MeshRenderer::OnEnable() {
  JoinSlotted(liveRenderers, this, &MeshRenderer::listIndex);
  JoinRegion();
}

void MeshRenderer::OnRegionAboveChanged() {
  if (listIndex == NOT_LISTED) return;
  LeaveRegion();
  JoinRegion();
}

void MeshRenderer::Unlist() {
  if (listIndex == NOT_LISTED) return;
  LeaveSlotted(liveRenderers, this, &MeshRenderer::listIndex);
  listIndex = NOT_LISTED;
  LeaveRegion();
}

void MeshRenderer::JoinRegion() {
  region = Region::Above(GetTransform());
  JoinSlotted(region ? region->renderers : outsideRegions, this, &MeshRenderer::regionIndex);
}

void MeshRenderer::LeaveRegion() {
  LeaveSlotted(region ? region->renderers : outsideRegions, this, &MeshRenderer::regionIndex);
  region = nullptr;
  regionIndex = NOT_LISTED;
}

}  // namespace vel
