#pragma once

namespace vel {

// The named physics layers of the game's objects.
void RegisterLayers();

// The layer of the models drawn over the canvas, which the world's camera leaves out.
inline constexpr const char* UI_3D_LAYER = "Ui3D";

}  // namespace vel
