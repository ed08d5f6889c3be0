#include "platform/Region.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace vel {

BoxCollider::Bounds Region::WorldBounds() const {
  return BoxCollider::Bounds::Of(center, size, GetTransform().LocalToWorld());
}

void Region::Look() const {
  lookedAtFrame = Time::frameCount;
  if (onLook) onLook();
}

bool Region::LookedAtLately() const { return lookedAtFrame + 1 >= Time::frameCount; }

Region* Region::Above(const Transform& t) {
  for (const Transform* at = &t; at; at = at->Parent()) {
    if (Region* r = at->Object().GetComponent<Region>(); r && r->IsActiveAndEnabled()) return r;
  }
  return nullptr;
}

void Region::OnEnable() { Physics::AddRegion(this); }
void Region::OnDisable() { Physics::RemoveRegion(this); }

}  // namespace vel
