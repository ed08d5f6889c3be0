#pragma once
// Every model builder of the game.
#include "art/models/CourierModels.h"
#include "art/models/DeliveryItemModels.h"
#include "art/models/EffectModels.h"
#include "art/models/ModelSizes.h"
#include "art/models/PickupModels.h"
#include "art/models/StreetModels.h"
#include "art/models/VehicleModels.h"
