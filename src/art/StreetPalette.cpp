#include "art/StreetPalette.h"

#include "art/ModelColors.h"
#include "art/models/ModelParts.h"
#include "data/DataManager.h"

namespace vel {

namespace mc = model_colors;

const StreetColours& StreetPalette::Ordinary() {
  static const StreetColours colours{
      {mc::CAR_GREEN, mc::CAR_RED, mc::CAR_WHITE, mc::CAR_TAXI},
      mc::GOLD,
      mc::GOLD_DARK,
      mc::POWER_YELLOW,
      mc::POWER_RED,
      mc::POWER_YELLOW,
      mc::WATER,
      mc::WATER_LIGHT,
      mc::GRASS,
      mc::GRASS_DARK,
  };
  return colours;
}

// Lightness bands (CIE L*, also under protanopia, deuteranopia and
// tritanopia): water 10 to 17 with its ripples, asphalt 39, grass 38 to 46,
// bridges 43 to 65, cars 70 to 73, pavement 78 to 88, pickups 95 and more.
const StreetColours& StreetPalette::ColourSafe() {
  static const StreetColours colours{
      {glm::vec3{0.70f, 0.69f, 0.74f}, glm::vec3{0.82f, 0.66f, 0.52f}, glm::vec3{0.50f, 0.69f, 0.88f},
       glm::vec3{0.78f, 0.68f, 0.32f}},
      {1.00f, 0.97f, 0.70f},
      {0.97f, 0.92f, 0.62f},
      {1.00f, 0.99f, 0.86f},
      {1.00f, 0.94f, 0.91f},
      {1.00f, 0.97f, 0.70f},
      {0.03f, 0.09f, 0.27f},
      {0.07f, 0.14f, 0.34f},
      {0.27f, 0.46f, 0.24f},
      {0.22f, 0.39f, 0.20f},
  };
  return colours;
}

std::vector<StreetKind> StreetPalette::Kinds(const StreetColours& c) {
  return {
      {"cars", {c.cars.begin(), c.cars.end()}},
      // The drone pickup is the drone's own white frame.
      {"pickups", {c.coin, c.power, mc::DRONE_BODY}},
      {"courier", {mc::COURIER_OUTLINE, mc::COURIER_HALO}, true},
      {"water", {c.water, c.waterLight}},
      {"grass", {c.grass, c.grassDark}},
      {"asphalt", {mc::ASPHALT}},
      {"pavement", {mc::PAVING, mc::PAVING_TILE}},
      {"bridges", {mc::WOOD, mc::WOOD_SHADED, mc::WOOD_DARK}},
  };
}

bool StreetPalette::Wanted() {
  return colourSafeForThisRun || (DataManager::Exists() && DataManager::Instance().GetSettingsColourSafe());
}

void StreetPalette::Follow() {
  const bool wanted = Wanted();
  if (wanted == colourSafeInUse) return;
  colourSafeInUse = wanted;
  models::RebuildSharedMeshes();
}

}  // namespace vel
