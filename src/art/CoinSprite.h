#pragma once
#include "platform/ui/Canvas.h"

namespace vel::art {

inline constexpr const char* COIN_SPRITE = "coin";

// A gold coin seen from the front, with a rim, a raised star and a soft
// highlight, drawn at size × size pixels with smooth edges.
SpritePixels CoinSprite(int size);

}  // namespace vel::art
