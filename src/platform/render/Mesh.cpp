#include "platform/render/Mesh.h"

#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/SlottedList.h"

namespace vel {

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
