/*
 * Builds the object tree of a street pickup. BuildPickup has KindOf turn the kind into a mesh name
 * and a builder function, and passes both to SharedMesh. The builders append primitives around the
 * origin, so the height above the ground comes from the tree and not from the vertices.
 */
#include "art/models/PickupModels.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/StreetPalette.h"
#include "art/models/DroneShape.h"
#include "art/models/ModelParts.h"
#include "art/models/ModelSizes.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

// Walks 2 * points corners counter-clockwise from straight up, even ones on the outer radius and
// odd ones on the inner. With 5 points the step is 36 degrees: a tip at 90, a notch at 126, the
// next tip at 162.
std::vector<glm::vec2> StarOutline(float outer, float inner, int points) {
  std::vector<glm::vec2> outline;
  for (int i = 0; i < points * 2; ++i) {
    const float angle =
        std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(points));
    const float r = (i % 2 == 0) ? outer : inner;
    outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return outline;
}

// A flat gold coin (axis y) with a raised centre and a star on both faces.
void BuildCoin(Mesh& mesh) {
  constexpr float thickness = 0.14f;
  const StreetColours& c = StreetPalette::Current();
  AppendCylinder(mesh, Place({0, -thickness * 0.5f, 0}), COIN_RADIUS, thickness, 16, c.coinRim, c.coin);
  // The centre is 0.04 thicker and starts 0.02 lower, so it stands 0.02 proud of both faces.
  AppendCylinder(mesh, Place({0, -thickness * 0.5f - 0.02f, 0}), COIN_RADIUS * 0.72f, thickness + 0.04f, 16,
                 c.coinRim, c.coinRim);
  const std::vector<glm::vec2> star = StarOutline(COIN_RADIUS * 0.53f, COIN_RADIUS * 0.22f, 5);
  // Lying flat: the extrusion's +z turns to +y (top face) or -y (bottom face).
  AppendExtrusion(mesh, Place({0, thickness * 0.5f + 0.03f, 0}, {-90, 0, 0}), star, 0.03f, c.coinStar,
                  c.coin);
  AppendExtrusion(mesh, Place({0, -thickness * 0.5f - 0.03f, 0}, {90, 0, 0}), star, 0.03f, c.coinStar,
                  c.coin);
}

// A red lightning bolt with a yellow core standing out of both faces.
void BuildSuperPower(Mesh& mesh) {
  const std::array<glm::vec2, 6> bolt{
      {{0.15f, 0.5f}, {-0.25f, -0.02f}, {-0.02f, -0.02f}, {-0.15f, -0.5f}, {0.28f, 0.08f}, {0.05f, 0.08f}}};
  const StreetColours& c = StreetPalette::Current();
  AppendExtrusion(mesh, Place({}, {}, glm::vec3(1.3f)), bolt, 0.26f, c.power, c.power * 0.8f);
  // The core must stay the deeper of the two to show: the red bolt's depth is scaled to 0.26 * 1.3
  // = 0.338, the core's stays 0.34. Its z scale is 1 for that reason.
  AppendExtrusion(mesh, Place({0.01f, 0, 0}, {}, glm::vec3(0.85f, 0.85f, 1.0f)), bolt, 0.34f, c.powerCore,
                  c.powerCore);
}

// A small quadcopter badge standing upright, so the spin shows its top.
void BuildDroneIcon(Mesh& mesh) {
  const glm::mat4 tilt = Place({}, {-60, 0, 0}, glm::vec3(0.78f));
  AppendDroneFrame(mesh, tilt);
  for (const glm::vec3& motor : DroneMotorPositions()) {
    // Multiplying by the tilt last keeps each propeller on its motor when the badge is turned or
    // scaled.
    AppendPropeller(mesh, tilt * Place(motor + glm::vec3(0, DRONE_MOTOR_TOP, 0), {0, 35, 0}));
  }
}

// A green "x2" token: a star in a ring.
void BuildDoublePoints(Mesh& mesh) {
  // The turn sends the cylinder's axis to +z; starting at -0.06 centres its 0.12 thickness on the
  // origin.
  AppendCylinder(mesh, Place({0, 0, -0.06f}, {90, 0, 0}), 0.5f, 0.12f, 16, mc::LEAVES_DARK, mc::LEAVES);
  AppendExtrusion(mesh, Place({}), StarOutline(0.3f, 0.13f, 5), 0.2f, mc::FLOWER_WHITE, mc::LEAVES_LIGHT);
}

struct PickupKind {
  const char* meshName;
  void (*build)(Mesh&);
};

PickupKind KindOf(INGAME_OBJECT kind) {
  switch (kind) {
    case INGAME_OBJECT::COLLECTIBLE_SUPERMODE:
      return {"pickup_super_power", &BuildSuperPower};
    case INGAME_OBJECT::COLLECTIBLE_DRONE:
      return {"pickup_drone", &BuildDroneIcon};
    case INGAME_OBJECT::COLLECTIBLE_DOUBLEPOINTS:
      return {"pickup_double_points", &BuildDoublePoints};
    case INGAME_OBJECT::COLLECTIBLE_COIN:
    default:
      return {"pickup_coin", &BuildCoin};
  }
}

}  // namespace

PickupModel BuildPickup(INGAME_OBJECT kind, Transform* parent) {
  const PickupKind pickup = KindOf(kind);
  PickupModel model;
  model.root = &AddPivot(std::string(Name(kind)), parent);
  // The height sits on a pivot of its own, so the animation can write the model's local position
  // without losing it.
  SceneObject& hover = AddPivot("Hover", &model.root->transform, {0, PICKUP_HOVER_HEIGHT, 0});
  model.model = &AddMeshObject("Model", &hover.transform, SharedMesh(pickup.meshName, pickup.build));
  return model;
}

}  // namespace vel::models
