#include "platform/Region.h"

#include <glm/common.hpp>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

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
