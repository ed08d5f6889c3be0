/*
 * Builds the pavement rows: the two end pavements, a demo variant and the middle pavement with its
 * conveyor and depots. Each builder makes a root pivot, hangs a shared ground mesh on it, adds
 * markers or extra objects where the row has them, and finishes with the prop sets. End shapes are
 * written once in upper-side coordinates and passed through a frame matrix that flips z for the
 * lower side. That flip is baked into the vertices, so meshes for the two sides need different
 * cache names.
 */
#include <array>
#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/DepotShapes.h"
#include "art/models/ModelParts.h"
#include "art/models/ModelSizes.h"
#include "art/models/RowGround.h"
#include "art/models/StreetModels.h"
#include "art/models/StreetProps.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

// End pavements are built for the upper side (+z) and mirrored for the lower one,
// so houses, benches and the drop zone face the street on both.
glm::mat4 SideFrame(float side) { return Place({}, {}, {1.0f, 1.0f, side}); }

// One house's place along the street and its look; the depth of 3.6 and the distance from the kerb
// are the same for all and set where the houses are appended.
struct HouseSpot {
  float x, width, height;
  glm::vec3 wall, roof;
};

// Neighbouring spots are 5.4 to 5.7 apart while no house is wider than 5.0, which leaves a gap
// between the walls; check that margin when moving or widening one.
constexpr std::array<HouseSpot, 8> HOUSES{{{-19.5f, 5.0f, 3.4f, mc::WALL_SKY, mc::ROOF_RED},
                                           {-13.8f, 4.6f, 2.5f, mc::WALL_PEACH, mc::ROOF_BLUE},
                                           {-8.4f, 4.8f, 3.6f, mc::WALL_CREAM, mc::ROOF_BROWN},
                                           {-2.8f, 4.4f, 2.6f, mc::WALL_MINT, mc::ROOF_RED},
                                           {2.6f, 4.6f, 3.3f, mc::WALL_PEACH, mc::ROOF_BROWN},
                                           {8.2f, 4.8f, 2.5f, mc::WALL_SKY, mc::ROOF_RED},
                                           {13.8f, 4.6f, 3.5f, mc::WALL_CREAM, mc::ROOF_BLUE},
                                           {19.4f, 5.0f, 2.7f, mc::WALL_MINT, mc::ROOF_BROWN}}};

// Paving, the kerb along the street, the houses at the back with trees between them.
void AppendEndPavementGround(Mesh& mesh, const glm::mat4& frame) {
  // Unlike the rows, an end pavement grows towards +z in its own frame, from the street edge at 0
  // to 12 at the back.
  AppendPaving(mesh, frame, 0.0f, END_PAVEMENT_DEPTH);
  AppendKerb(mesh, frame, 0.12f);
  for (const HouseSpot& house : HOUSES) {
    // The frame must be the left factor: the house is placed at z = 9.6 first and then mirrored to
    // -9.6. Swapped, the lower side's houses would stay at +9.6, on the wrong side of the origin.
    AppendHouse(mesh, frame * Place({house.x, 0, 9.6f}), {house.width, house.height, 3.6f}, house.wall,
                house.roof);
  }
  for (float x : {-16.6f, -11.1f, 5.4f, 11.0f, 16.6f}) {
    // The turn is derived from x so that the trees don't all look alike: x = 5.4 gives 108
    // degrees, x = 11.0 gives 220.
    AppendTree(mesh, frame * Place({x, 0, 6.6f}, {0, x * 20.0f, 0}), TreeShape::ROUND);
  }
  // x = -5.6 is midway between the houses at -8.4 and -2.8.
  AppendTree(mesh, frame * Place({-5.6f, 0, 6.6f}), TreeShape::PINE);
  AppendTree(mesh, frame * Place({0.0f, 0, 6.8f}), TreeShape::TALL);
}

// The painted drop zone on the courier's path, with a parcel sign in the middle.
void AppendDropZone(Mesh& mesh, const glm::mat4& frame) {
  constexpr float x0 = -1.1f, x1 = 1.1f, z0 = 0.9f, z1 = 4.7f, w = 0.12f;
  const glm::vec3 paint = mc::POST_YELLOW;
  AppendPaint(mesh, frame, x0, x1, z0, z0 + w, paint);
  AppendPaint(mesh, frame, x0, x1, z1 - w, z1, paint);
  AppendPaint(mesh, frame, x0, x0 + w, z0, z1, paint);
  AppendPaint(mesh, frame, x1 - w, x1, z0, z1, paint);
  // (0.9 + 4.7) / 2 = 2.8, so the parcel sign covers z from 2.3 to 3.3 and the tape strip runs its
  // full length.
  const float mid = (z0 + z1) * 0.5f;
  AppendPaint(mesh, frame, -0.5f, 0.5f, mid - 0.5f, mid + 0.5f, mc::CARDBOARD);
  AppendPaint(mesh, frame, -0.08f, 0.08f, mid - 0.5f, mid + 0.5f, mc::TAPE);
}

// Decoration sets for the end pavements, clear of the path, the drop zone and the truck.
void AppendEndPropsLamps(Mesh& mesh, const glm::mat4& frame) {
  AppendLampPost(mesh, frame * Place({2.3f, 0, 0.7f}));
  AppendLampPost(mesh, frame * Place({-8.0f, 0, 0.7f}));
  AppendBench(mesh, frame * Place({4.4f, 0, 1.4f}));
  AppendHydrant(mesh, frame * Place({6.4f, 0, 0.7f}));
  AppendBin(mesh, frame * Place({2.4f, 0, 5.4f}));
}

void AppendEndPropsGarden(Mesh& mesh, const glm::mat4& frame) {
  AppendPostBox(mesh, frame * Place({2.3f, 0, 1.1f}));
  AppendPlanter(mesh, frame * Place({4.6f, 0, 1.0f}));
  AppendPlanter(mesh, frame * Place({6.4f, 0, 1.0f}));
  AppendFlowerBed(mesh, frame * Place({4.8f, 0, 4.6f}), {2.6f, 1.0f}, mc::FLOWER_RED, mc::FLOWER_YELLOW);
  AppendLampPost(mesh, frame * Place({-8.2f, 0, 0.7f}));
}

void AppendEndPropsPark(Mesh& mesh, const glm::mat4& frame) {
  AppendTree(mesh, frame * Place({3.0f, 0, 2.2f}), TreeShape::ROUND);
  AppendBench(mesh, frame * Place({5.2f, 0, 1.5f}));
  AppendBush(mesh, frame * Place({7.0f, 0, 1.0f}), mc::LEAVES);
  AppendLampPost(mesh, frame * Place({-8.0f, 0, 0.7f}));
  AppendBin(mesh, frame * Place({-7.2f, 0, 0.8f}));
  AppendFlowerBed(mesh, frame * Place({-9.6f, 0, 3.8f}), {1.6f, 1.6f}, mc::FLOWER_PINK, mc::FLOWER_VIOLET);
}

using PropSet = void (*)(Mesh&, const glm::mat4&);
// No set here has an origin between x = -7.2 and 2.3, which keeps the drop zone, the drop point at
// x = -2.2 and the truck at x = -3.8 free. A new set has to respect the same gap. The demo
// pavement uses this table too.
constexpr std::array<PropSet, 3> END_PROPS{&AppendEndPropsLamps, &AppendEndPropsGarden, &AppendEndPropsPark};

// Creates one object per set, in table order, so an index in the result matches the index in
// `sets`. `side` is baked into the mesh but is not part of its name: callers must pass a different
// `meshPrefix` for each side, or the second side would get the first one's cached mesh.
std::vector<SceneObject*> AddPropVariants(SceneObject& root, const std::string& meshPrefix, float side,
                                          std::span<const PropSet> sets) {
  std::vector<SceneObject*> props;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    // A local copy lets the lambda hold the function pointer by value instead of referring to the
    // span and the loop index.
    const PropSet set = sets[i];
    const std::string name = meshPrefix + "_props" + std::to_string(i);
    props.push_back(
        &AddMeshObject("Props" + std::to_string(i), &root.transform,
                       SharedMesh(name, [set, side](Mesh& mesh) { set(mesh, SideFrame(side)); })));
  }
  return props;
}

// Middle pavement decoration on the side away from the belt.
void AppendMiddlePropsBenches(Mesh& mesh, const glm::mat4& frame) {
  AppendBench(mesh, frame * Place({-3.2f, 0, -1.1f}, {0, 180, 0}));
  AppendBench(mesh, frame * Place({-4.3f, 0, -3.9f}));
  AppendLampPost(mesh, frame * Place({-5.4f, 0, -2.5f}));
  AppendBin(mesh, frame * Place({-1.9f, 0, -0.8f}));
  AppendTree(mesh, frame * Place({-8.0f, 0, -2.5f}), TreeShape::ROUND);
  AppendLampPost(mesh, frame * Place({14.0f, 0, -2.5f}));
}

void AppendMiddlePropsPlanters(Mesh& mesh, const glm::mat4& frame) {
  AppendFlowerBed(mesh, frame * Place({-4.0f, 0, -2.5f}), {3.0f, 1.4f}, mc::FLOWER_YELLOW, mc::FLOWER_VIOLET);
  AppendPlanter(mesh, frame * Place({-2.0f, 0, -0.9f}));
  AppendPlanter(mesh, frame * Place({-6.2f, 0, -4.0f}));
  AppendLampPost(mesh, frame * Place({-6.6f, 0, -0.8f}));
  AppendTree(mesh, frame * Place({-9.0f, 0, -3.0f}), TreeShape::PINE);
  AppendTree(mesh, frame * Place({15.0f, 0, -2.5f}), TreeShape::ROUND);
}

void AppendMiddlePropsStreet(Mesh& mesh, const glm::mat4& frame) {
  AppendPostBox(mesh, frame * Place({-2.0f, 0, -1.0f}));
  AppendHydrant(mesh, frame * Place({-3.9f, 0, -4.2f}));
  AppendPicnicTable(mesh, frame * Place({-4.6f, 0, -2.5f}));
  AppendLampPost(mesh, frame * Place({-7.0f, 0, -4.2f}));
  AppendBush(mesh, frame * Place({-8.4f, 0, -1.5f}), mc::LEAVES_DARK);
  AppendBush(mesh, frame * Place({14.6f, 0, -3.4f}), mc::LEAVES);
}

// Origins lie at x = -1.9 or further left, or at 14.0 or further right; between them are the path,
// the belt and the depot at x = 9.7.
constexpr std::array<PropSet, 3> MIDDLE_PROPS{&AppendMiddlePropsBenches, &AppendMiddlePropsPlanters,
                                              &AppendMiddlePropsStreet};

void AppendMiddleGround(Mesh& mesh) {
  const glm::mat4 at(1.0f);
  AppendPaving(mesh, at, 0.0f, -MIDDLE_PAVEMENT_DEPTH);
  // This pavement has a street on both sides, so both edges get a kerb, each set 0.12 inwards.
  AppendKerb(mesh, at, -0.12f);
  AppendKerb(mesh, at, -MIDDLE_PAVEMENT_DEPTH + 0.12f);
  // Runs from x = 1.1 - 0.6 = 0.5 to 7.8 + 0.3 = 8.1 at height 0.45. The belt, the pick-up mark
  // and the ReadyPosition pivot all derive from CONVEYOR_READY_POSITION, so they move together
  // when it changes.
  AppendConveyor(mesh, Place({0, 0, CONVEYOR_READY_POSITION.z}), CONVEYOR_READY_POSITION.x - 0.6f,
                 CONVEYOR_BELT_END_X + 0.3f, CONVEYOR_READY_POSITION.y);
  // A painted pick-up mark on the path beside the belt's end.
  AppendPaint(mesh, at, -0.9f, 0.5f, CONVEYOR_READY_POSITION.z - 0.7f, CONVEYOR_READY_POSITION.z + 0.7f,
              mc::BELT_FRAME);
  // The same mark drawn 0.15 smaller on every side in the paving colour, which leaves a border
  // 0.15 wide.
  AppendPaint(mesh, at, -0.75f, 0.35f, CONVEYOR_READY_POSITION.z - 0.55f, CONVEYOR_READY_POSITION.z + 0.55f,
              mc::PAVING);
}

// 7.8 + 1.9 = 9.7, beyond the belt's far end at 8.1.
constexpr float DEPOT_X = CONVEYOR_BELT_END_X + 1.9f;
// The depot's street sign stands across the path from the belt, in front of the benches.
constexpr glm::vec3 DEPOT_SIGN_POSITION{-2.3f, 0.0f, -3.8f};

using DepotShape = void (*)(Mesh&, const glm::mat4&, const glm::mat4&);

// The shape function receives two frames, one for the depot and one for its street sign, and
// writes both into a single mesh. The object itself stays at the parent's origin, and the sign
// goes wherever the depot goes.
SceneObject& AddDepot(const std::string& name, const std::string& meshName, Transform* parent,
                      DepotShape shape) {
  return AddMeshObject(
      name, parent, SharedMesh(meshName, [shape](Mesh& mesh) {
        shape(mesh, Place({DEPOT_X, 0, CONVEYOR_READY_POSITION.z}), Place(DEPOT_SIGN_POSITION));
      }));
}

}  // namespace

// Any kind other than PAVEMENT_END_DOWN builds the upper side. The root's name is taken from `up`
// and not from `kind`, so name and geometry agree even for an unexpected kind.
EndPavementModel BuildEndPavement(INGAME_OBJECT kind, Transform* parent) {
  const bool up = kind != INGAME_OBJECT::PAVEMENT_END_DOWN;
  const float side = up ? 1.0f : -1.0f;
  const std::string name = up ? "pavement_end_up" : "pavement_end_down";
  EndPavementModel model;
  model.root = &AddPivot(
      std::string(Name(up ? INGAME_OBJECT::PAVEMENT_END_UP : INGAME_OBJECT::PAVEMENT_END_DOWN)), parent);
  AddMeshObject("Ground", &model.root->transform, SharedMesh(name + "_ground", [side](Mesh& mesh) {
                  AppendEndPavementGround(mesh, SideFrame(side));
                  AppendDropZone(mesh, SideFrame(side));
                }));
  // Flips z only: the truck's (-3.8, 0, 3) becomes (-3.8, 0, -3) on the lower side.
  const glm::vec3 mirror(1.0f, 1.0f, side);
  // The truck is moved to its side by position while its mesh is left unmirrored, so one
  // "delivery_truck" mesh serves both ends.
  model.deliveryTruck =
      &AddMeshObject("DeliveryTruck", &model.root->transform,
                     SharedMesh("delivery_truck", [](Mesh& mesh) { AppendDeliveryTruck(mesh, Place({})); }),
                     DELIVERY_TRUCK_POSITION * mirror);
  model.dropPoint = &AddPivot("DropPoint", &model.root->transform, DROP_POINT * mirror);
  model.props = AddPropVariants(*model.root, name, side, END_PROPS);
  return model;
}

// Shares the upper side's paving, houses and props but has no drop zone, truck or drop point. The
// ground differs from the upper end's, so it needs its own mesh name.
DemoPavementModel BuildDemoPavement(Transform* parent) {
  DemoPavementModel model;
  model.root = &AddPivot(std::string(Name(INGAME_OBJECT::PAVEMENT_DEMO)), parent);
  AddMeshObject("Ground", &model.root->transform, SharedMesh("pavement_demo_ground", [](Mesh& mesh) {
                  const glm::mat4 frame(1.0f);
                  AppendEndPavementGround(mesh, frame);
                  // Where the game parks its truck the demo street has a little square.
                  AppendFlowerBed(mesh, frame * Place({-3.8f, 0, 3.0f}), {2.4f, 1.2f}, mc::FLOWER_RED,
                                  mc::FLOWER_WHITE);
                  AppendTree(mesh, frame * Place({-6.2f, 0, 3.0f}), TreeShape::ROUND);
                  AppendBench(mesh, frame * Place({-3.8f, 0, 1.5f}));
                }));
  model.props = AddPropVariants(*model.root, "pavement_demo", 1.0f, END_PROPS);
  return model;
}

MiddlePavementModel BuildMiddlePavement(Transform* parent) {
  MiddlePavementModel model;
  model.root = &AddPivot(std::string(Name(INGAME_OBJECT::PAVEMENT_MIDDLE)), parent);
  Transform* root = &model.root->transform;
  AddMeshObject("Ground", root, SharedMesh("pavement_middle_ground", &AppendMiddleGround));
  model.readyPosition = &AddPivot("ReadyPosition", root, CONVEYOR_READY_POSITION);
  // All three depots and their signs are built at the same spots, so showing more than one at a
  // time would make them overlap. The array index identifies the depot: 0 parcels, 1 fast food, 2
  // dogs.
  model.depots[0] = &AddDepot("DepotParcels", "depot_parcels", root, &AppendParcelDepot);
  model.depots[1] = &AddDepot("DepotFastFood", "depot_fast_food", root, &AppendFastFoodDepot);
  model.depots[2] = &AddDepot("DepotDogs", "depot_dogs", root, &AppendDogDepot);
  model.props = AddPropVariants(*model.root, "pavement_middle", 1.0f, MIDDLE_PROPS);
  return model;
}

}  // namespace vel::models
