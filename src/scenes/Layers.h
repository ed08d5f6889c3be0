#pragma once

namespace vel {

// The named physics layers of the game's objects.
void RegisterLayers();

// The layer of the models drawn over the canvas, which the world's camera leaves out.
inline constexpr const char* UI_3D_LAYER = "Ui3D";
// The share card's layer: only the camera of the share picture draws it.
inline constexpr const char* SCREENSHOT_LAYER = "Screenshot";

}  // namespace vel
