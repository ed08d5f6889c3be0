#pragma once
#include <string>

#include "config/Enums.h"
#include "platform/ui/Canvas.h"

namespace vel::art {

// The sprite name of a ball's picture.
std::string BallSpriteName(INVENTORY_OBJECT ball);

// One of the inventory's balls as a lit sphere with its own pattern, drawn at
// size × size pixels with smooth edges; NONE draws a plain grey ball.
SpritePixels BallSprite(INVENTORY_OBJECT ball, int size);

}  // namespace vel::art
