/*
 * Registers seven layer names in a fixed order, so that lookups by name find them.
 */
#include "scenes/Layers.h"

#include "platform/Physics.h"

namespace vel {

void RegisterLayers() {
  for (const char* name : {"Danger", "Collectible", "FallCollider", "PickupArea", "DeliveryArea",
                           SCREENSHOT_LAYER, UI_3D_LAYER}) {
    Layers::Register(name);
  }
}

}  // namespace vel
