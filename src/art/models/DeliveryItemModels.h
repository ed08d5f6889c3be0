#pragma once
#include <vector>

#include "config/Enums.h"
#include "platform/SceneObject.h"

namespace vel::models {

// DELIVERY_ITEM_POSTPACKAGES (parcels), DELIVERY_ITEM_FASTFOOD (bags), DELIVERY_ITEM_DOGS;
// any other kind builds parcels.
// Each variant is a child of the root standing on its bottom centre at local 0,
// within DELIVERY_ITEM_MAX_FOOTPRINT and DELIVERY_ITEM_MAX_HEIGHT. Dogs look towards -x,
// where the conveyor carries them. All variants come back active; the game shows one.
struct DeliveryItemModel {
  SceneObject* root = nullptr;
  std::vector<SceneObject*> variants;
};
DeliveryItemModel BuildDeliveryItem(INGAME_OBJECT kind, Transform* parent = nullptr);

}  // namespace vel::models
