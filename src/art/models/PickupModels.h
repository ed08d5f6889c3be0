#pragma once
#include "config/Enums.h"
#include "platform/SceneObject.h"

namespace vel::models {

// COLLECTIBLE_COIN, COLLECTIBLE_SUPERMODE, COLLECTIBLE_DRONE (and COLLECTIBLE_DOUBLEPOINTS);
// any other kind builds a coin.
// root on the lane's ground -> "Hover" (fixed, PICKUP_HOVER_HEIGHT up) -> model.
// The model is what the idle animation moves and turns; at rest (local 0) it stands
// upright, facing +z. The coin is a disc lying flat (axis y) so that the game's
// rotation (90, 0, 0) stands it up facing the street.
struct PickupModel {
  SceneObject* root = nullptr;
  SceneObject* model = nullptr;
};
PickupModel BuildPickup(INGAME_OBJECT kind, Transform* parent = nullptr);

}  // namespace vel::models
