#pragma once
#include "art/StreetPalette.h"
#include "platform/Component.h"

namespace vel {

// Keeps the street's models in the palette the player wants: a switch in the
// settings shows on the next frame, whatever screen it was changed on.
class StreetPaletteFollower : public Component {
 protected:
  void Awake() override { StreetPalette::Follow(); }
  void Update() override { StreetPalette::Follow(); }
};

}  // namespace vel
