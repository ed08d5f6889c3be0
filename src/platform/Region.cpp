#include "platform/Region.h"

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

void Region::Encompass(glm::vec3 otherCenter, glm::vec3 otherSize) {
  const glm::vec3 low = glm::min(center - size * 0.5f, otherCenter - otherSize * 0.5f);
  const glm::vec3 high = glm::max(center + size * 0.5f, otherCenter + otherSize * 0.5f);
  center = (low + high) * 0.5f;
  size = high - low;
}

void Region::HoldMeshes() {
  std::vector<MeshRenderer*> found;
  Object().GetComponentsInChildren(found, true);
  const glm::mat4 toRegion = glm::inverse(GetTransform().LocalToWorld());
  for (const MeshRenderer* renderer : found) {
    if (!renderer->mesh) continue;
    const glm::mat4 meshToRegion = toRegion * renderer->GetTransform().LocalToWorld();
    for (const Vertex& vertex : renderer->mesh->vertices) {
      const glm::vec3 at(meshToRegion * glm::vec4(vertex.position, 1.0f));
      meshesMin = holdsMeshes ? glm::min(meshesMin, at) : at;
      meshesMax = holdsMeshes ? glm::max(meshesMax, at) : at;
      holdsMeshes = true;
    }
  }
}

BoxCollider::Bounds Region::DrawnBounds() const {
  const glm::vec3 half = size * 0.5f;
  if (!holdsMeshes) return {center - half, center + half};
  return {glm::min(center - half, meshesMin), glm::max(center + half, meshesMax)};
}

Event<const Region&> Region::OnSeen;

void Region::Look() const {
  const bool wasUnseen = Unseen();
  lookedAtFrame = Time::frameCount;
  if (wasUnseen) OnSeen.Raise(*this);
  if (onLook) onLook();
}

void Region::SetSleeping(bool sleep) {
  if (sleep == sleeping) return;
  sleeping = sleep;
  if (listed) Physics::RegionSleeps(this, sleep);
}

void Region::SetAside(BoxCollider& collider, bool aside) { Physics::SetAside(this, &collider, aside); }

bool Region::LookedAtLately() const { return lookedAtFrame + 1 >= Time::frameCount; }

Region* Region::Above(const Transform& t) { return t.Object().regionAbove; }

void Region::OnEnable() {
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
