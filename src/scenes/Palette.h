#pragma once
#include "platform/Color.h"

namespace vel::palette {

// The toy-town colours shared by the scenes, as 0..1 floats.
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color LOADING_BACKGROUND{0.094f, 0.149f, 0.259f, 1};
inline constexpr Color LOADING_TAGLINE{0.72f, 0.82f, 0.92f, 1};
inline constexpr Color LOADING_TRACK{1, 1, 1, 0.18f};
inline constexpr Color LOADING_BAR{1.0f, 0.77f, 0.24f, 1};

}  // namespace vel::palette
