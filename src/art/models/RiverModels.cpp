/*
 * Builds the river row: stone banks and water, a plank bridge, and three alternative sets of
 * props. The row runs from z = 0 back to -ROW_DEPTH, and the pieces are placed from those two
 * edges. BuildRiver hangs ground, bridge and each prop set under one root as separate mesh
 * objects, so the bridge can be moved and a prop set shown without touching the rest.
 */
#include <array>
#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/StreetPalette.h"
#include "art/models/ModelParts.h"
#include "art/models/ModelSizes.h"
#include "art/models/RowGround.h"
#include "art/models/StreetModels.h"
#include "art/models/StreetProps.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

constexpr float BANK_DEPTH = 0.3f;
// Banks sit a hair below the bridge deck so the two never fight for the same pixels.
constexpr float BANK_TOP = GROUND_Y - 0.03f;
constexpr float BRIDGE_HALF_WIDTH = 1.3f;

// Three slabs share their edges at BANK_DEPTH from either end of the row, so bank, water and bank
// leave no gap along z.
void AppendRiverGround(Mesh& mesh) {
  const glm::mat4 at(1.0f);
  AppendSlab(mesh, at, 0.0f, -BANK_DEPTH, BANK_TOP, mc::BANK_STONE, mc::BANK_STONE_DARK);
  AppendSlab(mesh, at, -ROW_DEPTH + BANK_DEPTH, -ROW_DEPTH, BANK_TOP, mc::BANK_STONE, mc::BANK_STONE_DARK);
  AppendSlab(mesh, at, -BANK_DEPTH, -ROW_DEPTH + BANK_DEPTH, WATER_Y, StreetPalette::Current().water,
             mc::RIVER_BED);
  // Lighter ripples drifting along the current.
  constexpr std::array<glm::vec3, 9> ripples{{{-15.0f, -0.8f, 3.0f},
                                              {-9.5f, -1.6f, 2.2f},
                                              {-4.0f, -0.9f, 1.6f},
                                              {2.8f, -1.8f, 2.4f},
                                              {6.0f, -0.7f, 1.4f},
                                              {10.5f, -1.4f, 3.2f},
                                              {16.0f, -0.9f, 2.0f},
                                              {-19.5f, -1.7f, 2.6f},
                                              {20.5f, -1.9f, 1.8f}}};
  // Each ripple packs x, z and length into one vector: the first is a strip 3 long at x = -15, z =
  // -0.8. Lifting the centre by half the height of 0.012 rests the strip on the water instead of
  // in it.
  for (const glm::vec3& r : ripples) {
    AppendBox(mesh, Place({r.x, WATER_Y + 0.006f, r.y}), {r.z, 0.012f, 0.08f},
              BoxColors::All(StreetPalette::Current().waterLight));
  }
  // Stone edging along both banks.
  for (float z : {-BANK_DEPTH + 0.06f, -ROW_DEPTH + BANK_DEPTH - 0.06f}) {
    AppendBox(mesh, Place({0, BANK_TOP + 0.02f, z}), {ROW_HALF_WIDTH * 2.0f, 0.1f, 0.12f},
              BoxColors::TopAndSides(mc::KERB, mc::BANK_STONE_DARK));
  }
}

// Planks across the path between two rails, told apart by their shades; the deck is
// the walking surface at y = 0.
void AppendBridge(Mesh& mesh) {
  constexpr int planks = 9;
  const float pitch = ROW_DEPTH / static_cast<float>(planks);
  for (int i = 0; i < planks; ++i) {
    // The half step centres each plank in its share of the row, so the nine fill it from 0 to
    // -ROW_DEPTH without gaps, whatever the depth.
    const float z = -pitch * (static_cast<float>(i) + 0.5f);
    const glm::vec3 color = (i % 2 == 0) ? mc::WOOD : mc::WOOD_SHADED;
    // The centre lies half a plank's thickness below GROUND_Y, which puts the top exactly on it.
    AppendBox(mesh, Place({0, GROUND_Y - 0.08f, z}), {BRIDGE_HALF_WIDTH * 2.0f, 0.16f, pitch},
              BoxColors::TopAndSides(color, mc::WOOD_DARK));
  }
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (BRIDGE_HALF_WIDTH - 0.06f);
    // The side beam reaches up to 0.15 below the ground and the planks down to 0.16, so they
    // overlap by 0.01 and no slit shows.
    AppendBox(mesh, Place({x, GROUND_Y - 0.3f, -ROW_DEPTH * 0.5f}), {0.14f, 0.3f, ROW_DEPTH},
              BoxColors::All(mc::WOOD_DARK));
    AppendBox(mesh, Place({x, GROUND_Y + 0.52f, -ROW_DEPTH * 0.5f}), {0.1f, 0.08f, ROW_DEPTH - 0.1f},
              BoxColors::All(mc::WOOD));
    // Posts end at the handrail's centre height, 0.52, so their tops are hidden inside it.
    for (float z : {-0.15f, -ROW_DEPTH * 0.5f, -ROW_DEPTH + 0.15f}) {
      AppendBox(mesh, Place({x, GROUND_Y + 0.26f, z}), {0.1f, 0.52f, 0.1f}, BoxColors::All(mc::WOOD_DARK));
    }
  }
}

// Lifts a placement to the water surface. It goes on the left of the product, so the heights in
// the prop sets count from the water and each prop turns about its own origin.
const glm::mat4 WATER_FRAME = Place({0, WATER_Y, 0});

// As in the other two sets, the origins keep at least 2.4 from the path's centre, clear of the
// bridge's half width of 1.3, and between z = -0.55 and -1.95.
void AppendRiverPropsLilies(Mesh& mesh) {
  AppendLilyPads(mesh, WATER_FRAME * Place({-3.4f, 0, -1.1f}));
  AppendLilyPads(mesh, WATER_FRAME * Place({5.2f, 0, -1.5f}, {0, 120, 0}));
  AppendReeds(mesh, WATER_FRAME * Place({-6.5f, 0, -0.55f}));
  AppendReeds(mesh, WATER_FRAME * Place({2.4f, 0, -1.95f}));
  AppendReeds(mesh, WATER_FRAME * Place({9.0f, 0, -0.6f}));
}

void AppendRiverPropsBoat(Mesh& mesh) {
  AppendRowingBoat(mesh, WATER_FRAME * Place({4.6f, 0, -1.3f}, {0, 12, 0}));
  AppendDuck(mesh, WATER_FRAME * Place({-2.6f, 0, -0.9f}));
  AppendDuck(mesh, WATER_FRAME * Place({-3.2f, 0, -1.5f}, {0, 20, 0}));
  AppendDuck(mesh, WATER_FRAME * Place({-3.9f, 0, -1.0f}, {0, -15, 0}));
  AppendReeds(mesh, WATER_FRAME * Place({-8.0f, 0, -1.9f}));
}

void AppendRiverPropsRocks(Mesh& mesh) {
  // Rocks are set 0.05 below the surface, unlike the floating props.
  AppendRock(mesh, WATER_FRAME * Place({-2.8f, -0.05f, -1.5f}), 0.45f);
  AppendRock(mesh, WATER_FRAME * Place({-3.5f, -0.05f, -0.9f}), 0.3f);
  AppendRock(mesh, WATER_FRAME * Place({6.4f, -0.05f, -1.2f}), 0.5f);
  AppendLilyPads(mesh, WATER_FRAME * Place({3.2f, 0, -1.7f}, {0, 60, 0}));
  AppendReeds(mesh, WATER_FRAME * Place({7.3f, 0, -1.9f}));
  AppendDuck(mesh, WATER_FRAME * Place({-6.2f, 0, -1.3f}, {0, 180, 0}));
}

using PropSet = void (*)(Mesh&);
// The position here becomes the number in the object name and the mesh name, and the index in
// RiverModel::props, so reordering the entries changes which set an index shows.
constexpr std::array<PropSet, 3> RIVER_PROPS{&AppendRiverPropsLilies, &AppendRiverPropsBoat,
                                             &AppendRiverPropsRocks};

}  // namespace

RiverModel BuildRiver(Transform* parent) {
  RiverModel model;
  model.root = &AddPivot(std::string(Name(INGAME_OBJECT::RIVER)), parent);
  AddMeshObject("Ground", &model.root->transform, SharedMesh("river_ground", &AppendRiverGround));
  model.bridge = &AddMeshObject("Bridge", &model.root->transform, SharedMesh("river_bridge", &AppendBridge));
  for (std::size_t i = 0; i < RIVER_PROPS.size(); ++i) {
    model.props.push_back(&AddMeshObject("Props" + std::to_string(i), &model.root->transform,
                                         SharedMesh("river_props" + std::to_string(i), RIVER_PROPS[i])));
  }
  return model;
}

}  // namespace vel::models
