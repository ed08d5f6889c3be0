/*
 * Keeps a box in its object's space, a separate box around the meshes drawn under it, and the
 * frame it was last looked at. HoldMeshes and HoldDrawn only ever grow the mesh box, and
 * DrawnBounds joins the two when asked. A look stamps the frame and then lets listeners and the
 * owner catch up, while sleeping, set-aside colliders and enabling are passed on to Physics.
 */
#include "platform/Region.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Mesh.h"

namespace vel {

BoxCollider::Bounds Region::WorldBounds() const {
  return BoxCollider::Bounds::Of(center, size, GetTransform().LocalToWorld());
}

// Works on edges, since center and size both change: along one axis, center 0 size 2 joined with
// center 3 size 2 spans -1 to 4, giving center 1.5 and size 5.
void Region::Encompass(glm::vec3 otherCenter, glm::vec3 otherSize) {
  const glm::vec3 low = glm::min(center - size * 0.5f, otherCenter - otherSize * 0.5f);
  const glm::vec3 high = glm::max(center + size * 0.5f, otherCenter + otherSize * 0.5f);
  center = (low + high) * 0.5f;
  size = high - low;
}

void Region::HoldMeshes() {
  std::vector<MeshRenderer*> found;
  Object().GetComponentsInChildren(found, true);
  // Rows show the same few meshes many times: each is measured once, and its
  // box's corners are placed, which holds every vertex.
  std::vector<std::pair<const Mesh*, BoxCollider::Bounds>> measured;
  // Corners are stored relative to the region's object, so the result still holds when the whole
  // tree moves together.
  const glm::mat4 toRegion = glm::inverse(GetTransform().LocalToWorld());
  for (const MeshRenderer* renderer : found) {
    const Mesh* mesh = renderer->mesh.get();
    if (!mesh || mesh->vertices.empty()) continue;
    auto known =
        std::find_if(measured.begin(), measured.end(), [mesh](const auto& m) { return m.first == mesh; });
    if (known == measured.end()) {
      BoxCollider::Bounds box{mesh->vertices[0].position, mesh->vertices[0].position};
      for (const Vertex& vertex : mesh->vertices) {
        box.min = glm::min(box.min, vertex.position);
        box.max = glm::max(box.max, vertex.position);
      }
      // Inserting may move the vector's storage, so known takes the iterator insert returns.
      known = measured.insert(measured.end(), {mesh, box});
    }
    const glm::mat4 meshToRegion = toRegion * renderer->GetTransform().LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
      const BoxCollider::Bounds& box = known->second;
      // Each bit of corner picks max or min on one axis: 5 is binary 101, so max x, min y, max z.
      const glm::vec3 local(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z);
      const glm::vec3 at(meshToRegion * glm::vec4(local, 1.0f));
      // The first point replaces the zero defaults; otherwise the origin would always count as
      // drawn.
      meshesMin = holdsMeshes ? glm::min(meshesMin, at) : at;
      meshesMax = holdsMeshes ? glm::max(meshesMax, at) : at;
      holdsMeshes = true;
    }
  }
}

// No transform is applied, so drawn must already be in this object's space.
void Region::HoldDrawn(const BoxCollider::Bounds& drawn) {
  meshesMin = holdsMeshes ? glm::min(meshesMin, drawn.min) : drawn.min;
  meshesMax = holdsMeshes ? glm::max(meshesMax, drawn.max) : drawn.max;
  holdsMeshes = true;
}

BoxCollider::Bounds Region::DrawnBounds() const {
  const glm::vec3 half = size * 0.5f;
  if (!holdsMeshes) return {center - half, center + half};
  return {glm::min(center - half, meshesMin), glm::max(center + half, meshesMax)};
}

Event<const Region&> Region::OnSeen;

void Region::Look() const {
  constexpr float everywhere = std::numeric_limits<float>::infinity();
  Look({-everywhere, everywhere});
}

void Region::Look(const Sight& sight) const {
  // Read before the stamp below, which would make the region count as seen.
  const bool wasUnseen = Unseen();
  lookedAtFrame = Time::frameCount;
  if (wasUnseen) OnSeen.Raise(*this);
  if (onLook) onLook(sight);
}

void Region::SetSleeping(bool sleep) {
  if (sleep == sleeping) return;
  sleeping = sleep;
  // An unlisted region only records the flag.
  if (listed) Physics::RegionSleeps(this, sleep);
}

void Region::SetAside(BoxCollider& collider, bool aside) { Physics::SetAside(this, &collider, aside); }

// Looked at in frame 10, this holds in frames 10 and 11 and fails from 12.
bool Region::LookedAtLately() const { return lookedAtFrame + 1 >= Time::frameCount; }

Region* Region::Above(const Transform& t) { return t.Object().regionAbove; }

void Region::OnEnable() {
  // The first region enabled on an object keeps the slot, so OnDisable clears it only for its
  // holder.
  if (!Object().liveRegion) Object().liveRegion = this;
  Object().RefreshRegionAbove();
  Physics::AddRegion(this);
}

void Region::OnDisable() {
  if (Object().liveRegion == this) Object().liveRegion = nullptr;
  Object().RefreshRegionAbove();
  Physics::RemoveRegion(this);
}

}  // namespace vel
