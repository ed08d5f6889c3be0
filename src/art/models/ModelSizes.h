#pragma once
#include <glm/vec3.hpp>

namespace vel::models {

// Geometry every model agrees on. Units are metres of the toy town; y is up;
// the street runs along z, traffic along x.

// Rows: origin on the row's upper edge (z = 0), extending towards -z.
inline constexpr float ROW_DEPTH = 2.5f;
inline constexpr float MIDDLE_PAVEMENT_DEPTH = 5.0f;
inline constexpr float ROW_HALF_WIDTH = 24.0f;  // ground spans x in [-24, 24]
// The courier's running path is x = 0; props keep this far from it.
inline constexpr float PATH_HALF_WIDTH = 1.3f;
// End pavements extend away from the rows this far (+z for the upper one).
inline constexpr float END_PAVEMENT_DEPTH = 12.0f;
// Where the courier walks: pavements, lanes, parks and the raised bridge.
inline constexpr float GROUND_Y = 0.0f;
inline constexpr float WATER_Y = -0.35f;

// Lane centre line, relative to the lane's origin: cars and pickups drive here.
inline constexpr float LANE_CENTER_Z = -1.25f;

// Middle pavement: the front conveyor place (the item's bottom stands there)
// and the belt it runs on, items queueing towards +x.
inline constexpr glm::vec3 CONVEYOR_READY_POSITION{1.1f, 0.45f, -2.5f};
inline constexpr float CONVEYOR_BELT_END_X = 7.8f;

// End pavements, with `side` = +1 for the upper one and -1 for the lower one:
// the drop point is (x, y, side * z).
inline constexpr glm::vec3 DROP_POINT{-2.2f, 0.75f, 3.0f};
inline constexpr glm::vec3 DELIVERY_TRUCK_POSITION{-3.8f, 0.0f, 3.0f};

// Pickups: the animated model sits on a fixed hover pivot this high above the lane.
inline constexpr float PICKUP_HOVER_HEIGHT = 0.75f;
inline constexpr float COIN_RADIUS = 0.55f;

// Delivery items stand on their bottom centre and fit one conveyor place.
inline constexpr float DELIVERY_ITEM_MAX_FOOTPRINT = 1.05f;
inline constexpr float DELIVERY_ITEM_MAX_HEIGHT = 1.0f;

// Courier: feet at y = 0, facing -z. Legs hinge at the hips, arms at the shoulders.
// Drawn a third larger than it was first made, so it reads at a glance from the
// high street camera; its footprint stays within the courier's trigger (0.9 x 0.7).
inline constexpr float COURIER_SCALE = 1.3f;
inline constexpr float COURIER_HEIGHT = 1.6f * COURIER_SCALE;
inline constexpr float COURIER_HIP_HEIGHT = 0.5f * COURIER_SCALE;
inline constexpr float COURIER_SHOULDER_HEIGHT = 0.98f * COURIER_SCALE;
// Suggested local position of the item holder in the courier's body group: just above the cap.
inline constexpr glm::vec3 ITEM_HOLDER_POSITION{0.0f, COURIER_HEIGHT + 0.15f, 0.0f};

// Drone: pivot at the end of its hanging grip; the body floats this high above it.
inline constexpr float DRONE_BODY_HEIGHT = 1.0f;
inline constexpr int DRONE_PROPELLER_COUNT = 4;

}  // namespace vel::models
