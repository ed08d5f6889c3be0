#include "platform/Region.h"

#include "platform/Transform.h"

namespace vel {

BoxCollider::Bounds Region::WorldBounds() const {
  return BoxCollider::Bounds::Of(center, size, GetTransform().LocalToWorld());
}

void Region::OnEnable() { Physics::AddRegion(this); }
void Region::OnDisable() { Physics::RemoveRegion(this); }

}  // namespace vel
