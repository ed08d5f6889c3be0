/*
 * Builds a park row: a ground mesh and four alternative sets of props, each set merged into a
 * single mesh. BuildPark hangs them all under one root and gets the meshes through SharedMesh, so
 * the geometry is made for the first park and reused by later ones. The props are laid out by hand
 * in row coordinates, with z running from 0 down to -ROW_DEPTH and the courier's path at x = 0.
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

// Halfway down the row, at z = -1.25.
constexpr float MID_Z = -ROW_DEPTH * 0.5f;

void AppendParkGround(Mesh& mesh) {
  const glm::mat4 at(1.0f);
  // The palette is read while the mesh is being built, so a palette change reaches existing parks
  // only through RebuildSharedMeshes.
  AppendSlab(mesh, at, 0.0f, -ROW_DEPTH, GROUND_Y, StreetPalette::Current().grass, mc::SOIL);
  AppendPaint(mesh, at, -0.9f, 0.9f, 0.0f, -ROW_DEPTH, mc::GRAVEL);
  // Darker mown stripes across the lawn.
  for (float x = 3.0f; x + 2.0f <= ROW_HALF_WIDTH; x += 4.0f) {
    AppendPaint(mesh, at, x, x + 2.0f, -0.05f, -ROW_DEPTH + 0.05f, StreetPalette::Current().grassDark);
    AppendPaint(mesh, at, -x - 2.0f, -x, -0.05f, -ROW_DEPTH + 0.05f, StreetPalette::Current().grassDark);
  }
}

// In all four sets the placements stay outside PATH_HALF_WIDTH (1.3) on both sides; the closest
// are the lamp posts at x = 1.7 and -1.7. Keep new props clear of it too.
void AppendParkPropsTrees(Mesh& mesh) {
  AppendTree(mesh, Place({-2.6f, 0, MID_Z}), TreeShape::ROUND);
  AppendBush(mesh, Place({-4.4f, 0, -0.7f}), mc::LEAVES_DARK);
  AppendTree(mesh, Place({-6.4f, 0, -1.5f}, {0, 40, 0}), TreeShape::PINE);
  AppendTree(mesh, Place({3.0f, 0, -1.5f}), TreeShape::TALL);
  AppendBush(mesh, Place({4.6f, 0, -0.8f}), mc::LEAVES);
  AppendTree(mesh, Place({7.2f, 0, MID_Z}, {0, 80, 0}), TreeShape::ROUND);
  AppendTree(mesh, Place({-10.5f, 0, MID_Z}), TreeShape::ROUND);
  AppendTree(mesh, Place({11.0f, 0, -1.0f}), TreeShape::PINE);
}

void AppendParkPropsBenches(Mesh& mesh) {
  AppendBench(mesh, Place({-2.6f, 0, -0.8f}, {0, 180, 0}));
  AppendLampPost(mesh, Place({-1.7f, 0, -2.0f}));
  AppendFlowerBed(mesh, Place({-5.0f, 0, MID_Z}), {2.4f, 1.2f}, mc::FLOWER_RED, mc::FLOWER_YELLOW);
  AppendBench(mesh, Place({2.8f, 0, -1.7f}));
  AppendLampPost(mesh, Place({1.7f, 0, -0.5f}));
  AppendTree(mesh, Place({6.0f, 0, MID_Z}), TreeShape::ROUND);
  AppendTree(mesh, Place({-9.0f, 0, -1.6f}), TreeShape::TALL);
}

void AppendParkPropsFlowers(Mesh& mesh) {
  AppendFlowerBed(mesh, Place({-2.8f, 0, MID_Z}), {2.2f, 1.6f}, mc::FLOWER_PINK, mc::FLOWER_WHITE);
  AppendFlowerBed(mesh, Place({3.0f, 0, MID_Z}), {2.2f, 1.6f}, mc::FLOWER_VIOLET, mc::FLOWER_YELLOW);
  AppendBush(mesh, Place({-5.4f, 0, -0.8f}), mc::LEAVES);
  AppendBush(mesh, Place({5.6f, 0, -1.7f}), mc::LEAVES_DARK);
  AppendTree(mesh, Place({-7.6f, 0, -1.5f}), TreeShape::ROUND);
  AppendTree(mesh, Place({8.2f, 0, -1.0f}, {0, 30, 0}), TreeShape::ROUND);
}

void AppendParkPropsPicnic(Mesh& mesh) {
  AppendPicnicTable(mesh, Place({-3.2f, 0, MID_Z}));
  AppendTree(mesh, Place({-5.6f, 0, -1.0f}), TreeShape::ROUND);
  AppendBin(mesh, Place({-1.8f, 0, -0.6f}));
  AppendTree(mesh, Place({2.8f, 0, -1.6f}, {0, 60, 0}), TreeShape::PINE);
  AppendBush(mesh, Place({4.4f, 0, -0.8f}), mc::LEAVES);
  AppendLampPost(mesh, Place({1.8f, 0, -0.5f}));
  AppendTree(mesh, Place({9.0f, 0, MID_Z}), TreeShape::TALL);
}

using PropSet = void (*)(Mesh&);
// The order here is the order of ParkModel::props, and the index also goes into the mesh name.
constexpr std::array<PropSet, 4> PARK_PROPS{&AppendParkPropsTrees, &AppendParkPropsBenches,
                                            &AppendParkPropsFlowers, &AppendParkPropsPicnic};

}  // namespace

ParkModel BuildPark(Transform* parent) {
  ParkModel model;
  model.root = &AddPivot(std::string(Name(INGAME_OBJECT::PARK)), parent);
  AddMeshObject("Ground", &model.root->transform, SharedMesh("park_ground", &AppendParkGround));
  // No set is hidden here, and they occupy the same ground: a tree at x = -2.6 in the first, a
  // flower bed at -2.8 in the third. Showing one at a time is up to the caller.
  for (std::size_t i = 0; i < PARK_PROPS.size(); ++i) {
    model.props.push_back(&AddMeshObject("Props" + std::to_string(i), &model.root->transform,
                                         SharedMesh("park_props" + std::to_string(i), PARK_PROPS[i])));
  }
  return model;
}

}  // namespace vel::models
