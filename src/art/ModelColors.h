/*
 * Holds the named colours that models are painted with, as red, green and blue from 0 to 1, fixed
 * at compile time. StreetPalette takes part of them as its ordinary palette, swaps some for its
 * colour-safe values and uses others unchanged in both. Before changing a tone, check which of
 * these groups it belongs to, because the lightness bands that keep street things apart depend on
 * it.
 */
#pragma once
#include <glm/vec3.hpp>

// The toy-town palette of the 3D models: bright, slightly warm, never pure black.
namespace vel::model_colors {

using C = glm::vec3;

// Ground
inline constexpr C ASPHALT{0.34f, 0.36f, 0.42f};
// About three quarters of ASPHALT in each channel (0.34 to 0.26, 0.36 to 0.27, 0.42 to 0.32), so
// the side keeps the hue and reads as the same material in shade.
inline constexpr C ASPHALT_SIDE{0.26f, 0.27f, 0.32f};
inline constexpr C MARKING{0.97f, 0.97f, 0.93f};
inline constexpr C KERB{0.80f, 0.80f, 0.84f};
inline constexpr C KERB_SIDE{0.64f, 0.64f, 0.70f};
// StreetPalette::Kinds lists ASPHALT, PAVING and PAVING_TILE whichever palette it is given. A
// change here therefore moves the ground in the colour-safe palette too, where cars at L* 70 to 73
// have to stay below pavement at 78 to 88.
inline constexpr C PAVING{0.93f, 0.84f, 0.70f};
inline constexpr C PAVING_TILE{0.87f, 0.76f, 0.61f};
inline constexpr C PAVING_SIDE{0.72f, 0.62f, 0.50f};
// GRASS and GRASS_DARK feed the ordinary palette only; the colour-safe one has darker greens of
// its own. A model that should follow the switch takes its colour from StreetPalette::Current()
// instead of from here.
inline constexpr C GRASS{0.47f, 0.80f, 0.35f};
inline constexpr C GRASS_DARK{0.37f, 0.68f, 0.30f};
inline constexpr C SOIL{0.58f, 0.42f, 0.30f};
inline constexpr C GRAVEL{0.94f, 0.86f, 0.66f};
// As with grass, WATER and WATER_LIGHT are the ordinary pair. The colour-safe pair is far darker,
// with a blue of 0.27 in place of 0.92.
inline constexpr C WATER{0.27f, 0.63f, 0.92f};
inline constexpr C WATER_LIGHT{0.55f, 0.82f, 0.98f};
inline constexpr C RIVER_BED{0.18f, 0.40f, 0.62f};
inline constexpr C BANK_STONE{0.66f, 0.64f, 0.62f};
inline constexpr C BANK_STONE_DARK{0.52f, 0.51f, 0.52f};

// Wood, plants, stone
inline constexpr C WOOD{0.78f, 0.55f, 0.33f};
// Each channel is WOOD times 0.93: 0.78 gives 0.7254, 0.55 gives 0.5115 and 0.33 gives 0.3069.
// Work it out again when WOOD changes. Together with WOOD_DARK these make up the "bridges" kind in
// both palettes.
inline constexpr C WOOD_SHADED{0.7254f, 0.5115f, 0.3069f};  // every other plank of a bridge
inline constexpr C WOOD_DARK{0.58f, 0.38f, 0.23f};
inline constexpr C TRUNK{0.55f, 0.38f, 0.26f};
inline constexpr C LEAVES{0.32f, 0.72f, 0.33f};
inline constexpr C LEAVES_LIGHT{0.50f, 0.84f, 0.34f};
inline constexpr C LEAVES_DARK{0.22f, 0.56f, 0.30f};
inline constexpr C PINE{0.18f, 0.54f, 0.40f};
inline constexpr C FLOWER_RED{0.96f, 0.30f, 0.34f};
inline constexpr C FLOWER_YELLOW{1.00f, 0.86f, 0.25f};
inline constexpr C FLOWER_PINK{0.98f, 0.56f, 0.78f};
inline constexpr C FLOWER_VIOLET{0.66f, 0.46f, 0.92f};
inline constexpr C FLOWER_WHITE{0.98f, 0.97f, 0.94f};
inline constexpr C ROCK{0.62f, 0.62f, 0.66f};
inline constexpr C LILY{0.36f, 0.74f, 0.38f};

// Street furniture and buildings
inline constexpr C METAL{0.30f, 0.33f, 0.40f};
inline constexpr C METAL_LIGHT{0.72f, 0.75f, 0.80f};
inline constexpr C LAMP_GLOW{1.00f, 0.93f, 0.62f};
inline constexpr C HYDRANT{0.92f, 0.24f, 0.22f};
inline constexpr C BIN_GREEN{0.24f, 0.58f, 0.42f};
inline constexpr C WALL_CREAM{0.98f, 0.92f, 0.80f};
inline constexpr C WALL_PEACH{0.99f, 0.76f, 0.62f};
inline constexpr C WALL_MINT{0.66f, 0.88f, 0.78f};
inline constexpr C WALL_SKY{0.66f, 0.80f, 0.96f};
inline constexpr C ROOF_RED{0.86f, 0.34f, 0.30f};
inline constexpr C ROOF_BLUE{0.32f, 0.46f, 0.76f};
inline constexpr C ROOF_BROWN{0.62f, 0.40f, 0.30f};
inline constexpr C DOOR{0.50f, 0.32f, 0.22f};
inline constexpr C GLASS{0.60f, 0.84f, 0.98f};
inline constexpr C GLASS_DARK{0.30f, 0.44f, 0.58f};
inline constexpr C BELT{0.24f, 0.25f, 0.30f};
inline constexpr C BELT_FRAME{0.98f, 0.72f, 0.18f};
inline constexpr C STRIPE_WHITE{0.98f, 0.98f, 0.98f};
inline constexpr C POST_RED{0.90f, 0.22f, 0.22f};
inline constexpr C POST_YELLOW{1.00f, 0.80f, 0.16f};
inline constexpr C POST_BLUE{0.18f, 0.40f, 0.80f};
inline constexpr C BUN{0.93f, 0.64f, 0.30f};
inline constexpr C PATTY{0.45f, 0.25f, 0.16f};
inline constexpr C LETTUCE{0.50f, 0.82f, 0.28f};
inline constexpr C CHEESE{1.00f, 0.80f, 0.22f};
inline constexpr C BONE{0.98f, 0.96f, 0.88f};

// Vehicles
inline constexpr C CAR_GREEN{0.36f, 0.80f, 0.42f};
// The ordinary palette lists the cars as green, red, white, taxi, which are the hatchback, sports
// car, van and taxi of StreetColours::cars. That order is matched by position, not by name.
inline constexpr C CAR_RED{0.93f, 0.24f, 0.24f};
inline constexpr C CAR_WHITE{0.95f, 0.96f, 0.98f};
inline constexpr C CAR_TAXI{1.00f, 0.79f, 0.13f};
inline constexpr C CAR_WINDOW{0.52f, 0.78f, 0.95f};
inline constexpr C TYRE{0.17f, 0.17f, 0.20f};
inline constexpr C RIM{0.80f, 0.82f, 0.86f};
inline constexpr C BUMPER{0.36f, 0.38f, 0.44f};
inline constexpr C HEADLIGHT{1.00f, 0.96f, 0.74f};
inline constexpr C TAILLIGHT{0.90f, 0.12f, 0.16f};
inline constexpr C CHECKER_DARK{0.20f, 0.20f, 0.24f};
// The same value as SHIRT, under its own name, so that either can change without the other.
inline constexpr C TRUCK_CARGO{1.00f, 0.56f, 0.16f};
inline constexpr C TRUCK_CAB{0.22f, 0.50f, 0.92f};
inline constexpr C CARGO_INSIDE{0.46f, 0.30f, 0.18f};

// Pickups and effects
inline constexpr C GOLD{1.00f, 0.80f, 0.20f};
// The rim of the ordinary coin, whose face is GOLD.
inline constexpr C GOLD_DARK{0.92f, 0.60f, 0.10f};
inline constexpr C POWER_RED{0.96f, 0.26f, 0.22f};
// Used twice in the ordinary palette, as the coin's star and as the core of the power pickup, so a
// change here shows on both.
inline constexpr C POWER_YELLOW{1.00f, 0.90f, 0.30f};
// The drone pickup has no field in StreetColours: Kinds adds this constant to the pickups of
// either palette. It has to stay very light to keep within the colour-safe pickup band of L* 95
// and more.
inline constexpr C DRONE_BODY{0.96f, 0.97f, 1.00f};
inline constexpr C DRONE_ACCENT{0.20f, 0.62f, 0.98f};
inline constexpr C PROPELLER{0.22f, 0.24f, 0.30f};
inline constexpr C FLAME_OUTER{1.00f, 0.45f, 0.12f};
inline constexpr C FLAME_CORE{1.00f, 0.88f, 0.30f};
inline constexpr C SMOKE{0.90f, 0.90f, 0.92f};
inline constexpr C SPLASH{0.70f, 0.90f, 1.00f};

// Delivery items
inline constexpr C CARDBOARD{0.80f, 0.60f, 0.38f};
inline constexpr C CARDBOARD_DARK{0.70f, 0.50f, 0.30f};
inline constexpr C TAPE{0.96f, 0.88f, 0.62f};
inline constexpr C PARCEL_BLUE{0.44f, 0.64f, 0.94f};
inline constexpr C PARCEL_PINK{0.98f, 0.62f, 0.72f};
inline constexpr C PARCEL_GREEN{0.52f, 0.80f, 0.56f};
inline constexpr C PAPER_BAG{0.86f, 0.70f, 0.50f};
inline constexpr C BAG_RED{0.92f, 0.26f, 0.24f};
inline constexpr C BAG_WHITE{0.97f, 0.96f, 0.93f};
inline constexpr C DOG_BROWN{0.66f, 0.42f, 0.24f};
inline constexpr C DOG_GOLDEN{0.96f, 0.74f, 0.40f};
inline constexpr C DOG_WHITE{0.97f, 0.96f, 0.94f};
inline constexpr C DOG_BLACK{0.24f, 0.22f, 0.24f};
inline constexpr C DOG_NOSE{0.15f, 0.13f, 0.14f};
inline constexpr C DOG_TONGUE{0.96f, 0.46f, 0.54f};

// Courier
inline constexpr C SKIN{0.99f, 0.80f, 0.64f};
inline constexpr C SHIRT{1.00f, 0.56f, 0.16f};
inline constexpr C TROUSERS{0.20f, 0.32f, 0.62f};
inline constexpr C CAP{0.86f, 0.16f, 0.42f};
inline constexpr C COURIER_BOX{1.00f, 0.80f, 0.12f};
inline constexpr C COURIER_BOX_TOP{1.00f, 0.90f, 0.40f};
// The darkest colour here, with channels of 0.09 to 0.13, paired with the near-white COURIER_HALO.
// Kinds marks the courier as rimmed, so one of the two bands standing out from a ground is enough:
// the halo over dark water, the outline over light pavement. Bringing the two closer together
// would lose that.
inline constexpr C COURIER_OUTLINE{0.10f, 0.09f, 0.13f};
inline constexpr C COURIER_HALO{0.99f, 0.99f, 0.97f};
inline constexpr C SHOE{0.96f, 0.96f, 0.98f};
inline constexpr C HAIR{0.36f, 0.22f, 0.14f};
inline constexpr C EYE{0.14f, 0.14f, 0.18f};

}  // namespace vel::model_colors
