#include "gameplay/street/CarObject.h"

#include "platform/Transform.h"

namespace vel {

void CarObject::Awake() {
  if (!carTransform) carTransform = &GetTransform();
}

// Knocked away or returned, its lane drops it.
void CarObject::ReturnToPool() { LeaveLane(*carTransform); }

}  // namespace vel
