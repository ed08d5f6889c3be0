#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/ModelParts.h"
#include "art/models/ModelSizes.h"
#include "art/models/RowGround.h"
#include "art/models/StreetModels.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

constexpr float CROSSING_HALF_WIDTH = 1.3f;
constexpr float DASH_LENGTH = 1.6f;
constexpr float LINE_WIDTH = 0.1f;

// Which edges of a lane border the run of lanes it belongs to.
struct LaneEdges {
  bool opensRun;   // its upper edge meets a pavement, park or river
  bool closesRun;  // its lower edge does
};

LaneEdges EdgesOf(INGAME_OBJECT kind) {
  switch (kind) {
    case INGAME_OBJECT::ROAD_START:
      return {true, false};
    case INGAME_OBJECT::ROAD_END:
      return {false, true};
    case INGAME_OBJECT::ROAD_SINGLE:
      return {true, true};
    case INGAME_OBJECT::ROAD_MIDDLE:
    default:
      return {false, false};
  }
}

// A solid edge line, broken by the zebra crossing.
void AppendEdgeLine(Mesh& mesh, float z) {
  const glm::mat4 at(1.0f);
  AppendPaint(mesh, at, -ROW_HALF_WIDTH, -CROSSING_HALF_WIDTH - 0.2f, z - LINE_WIDTH * 0.5f,
              z + LINE_WIDTH * 0.5f, mc::MARKING);
  AppendPaint(mesh, at, CROSSING_HALF_WIDTH + 0.2f, ROW_HALF_WIDTH, z - LINE_WIDTH * 0.5f,
              z + LINE_WIDTH * 0.5f, mc::MARKING);
}

// The dashed divider towards the next lane of the run, starting clear of the crossing.
void AppendDashes(Mesh& mesh, float z) {
  for (float x = CROSSING_HALF_WIDTH + 0.6f; x + DASH_LENGTH < ROW_HALF_WIDTH; x += DASH_LENGTH * 2.0f) {
    for (float side : {-1.0f, 1.0f}) {
      const float a = side * x, b = side * (x + DASH_LENGTH);
      AppendPaint(mesh, glm::mat4(1.0f), std::min(a, b), std::max(a, b), z - LINE_WIDTH * 0.5f,
                  z + LINE_WIDTH * 0.5f, mc::MARKING);
    }
  }
}

void BuildLaneMesh(Mesh& mesh, LaneEdges edges) {
  AppendSlab(mesh, glm::mat4(1.0f), 0.0f, -ROW_DEPTH, GROUND_Y, mc::ASPHALT, mc::ASPHALT_SIDE);
  // Zebra crossing on the courier's path: bars along the traffic, one after another across the lane.
  for (int i = 0; i < 4; ++i) {
    const float z = -0.4f - 0.56f * static_cast<float>(i);
    AppendPaint(mesh, glm::mat4(1.0f), -CROSSING_HALF_WIDTH, CROSSING_HALF_WIDTH, z - 0.14f, z + 0.14f,
                mc::MARKING);
  }
  if (edges.opensRun) {
    AppendKerb(mesh, glm::mat4(1.0f), -0.12f);
    AppendEdgeLine(mesh, -0.36f);
  }
  if (edges.closesRun) {
    AppendKerb(mesh, glm::mat4(1.0f), -ROW_DEPTH + 0.12f);
    AppendEdgeLine(mesh, -ROW_DEPTH + 0.36f);
  } else {
    AppendDashes(mesh, -ROW_DEPTH + 0.05f);
  }
}

// Named by its edges, so every kind with the same edges shares one mesh.
std::string LaneMeshName(LaneEdges edges) {
  return std::string("lane") + (edges.opensRun ? "_kerb_above" : "") + (edges.closesRun ? "_kerb_below" : "");
}

}  // namespace

LaneModel BuildLane(INGAME_OBJECT kind, Transform* parent) {
  const std::string name(Name(kind));
  LaneModel model;
  model.root = &AddPivot(name, parent);
  const LaneEdges edges = EdgesOf(kind);
  AddMeshObject("Ground", &model.root->transform,
                SharedMesh(LaneMeshName(edges), [edges](Mesh& mesh) { BuildLaneMesh(mesh, edges); }));
  model.carGroup = &AddPivot("CarGroup", &model.root->transform);
  return model;
}

}  // namespace vel::models
