#include "scenes/Layers.h"

#include "platform/Physics.h"

namespace vel {

void RegisterLayers() {
  for (const char* name :
       {"Danger", "Collectible", "FallCollider", "PickupArea", "DeliveryArea", "Screenshot"}) {
    Layers::Register(name);
  }
}

}  // namespace vel
