#pragma once

namespace vel {

// The named physics layers of the game's objects.
void RegisterLayers();

}  // namespace vel
