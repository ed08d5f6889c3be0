/*
 * Builds the street's ground rows and measures their meshes in world space: extent, height under
 * the courier, prop placement, kerbs, markings, bridge, belt and truck. AllRows reduces the
 * differing model structs to RowParts, so the RowTest checks run on pavements, river, park and
 * lanes alike. LaneEdgeTest and EndPavementTest repeat their checks per kind, and the plain
 * ModelTest cases cover the zebra crossing, the sinking bridge and the conveyor. Each test builds
 * its own model first and then probes it, mostly with SurfaceAt for a point seen from above or
 * WorldBoundsOf for a whole object.
 */
#include "art/models/StreetModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MeshChecks.h"
#include "art/ModelColors.h"
#include "art/models/ModelSizes.h"

namespace vel::models {
namespace {

using ModelTest = test::ModelTest;
using test::SurfaceAt;

struct RowParts {
  SceneObject* root;
  std::vector<SceneObject*> props;
};

// Holds a builder instead of a built model, because the parameters are generated while tests are
// registered, before a fixture exists. The model is made inside the test body.
struct RowCase {
  std::string name;
  std::function<RowParts()> build;
  // The order zFrom > zTo matters: zFrom is compared with the ground's max.z, and the path walk
  // counts upwards from zTo. Only the end_up and demo rows reach into positive z.
  float zFrom, zTo;  // the ground's extent along z, zFrom > zTo
  std::size_t minimumVariants;
};

std::vector<RowCase> AllRows() {
  std::vector<RowCase> rows{
      {"end_up",
       [] {
         const auto m = BuildEndPavement(INGAME_OBJECT::PAVEMENT_END_UP);
         return RowParts{m.root, m.props};
       },
       END_PAVEMENT_DEPTH, 0.0f, 3},
      {"end_down",
       [] {
         const auto m = BuildEndPavement(INGAME_OBJECT::PAVEMENT_END_DOWN);
         return RowParts{m.root, m.props};
       },
       0.0f, -END_PAVEMENT_DEPTH, 3},
      {"demo",
       [] {
         const auto m = BuildDemoPavement();
         return RowParts{m.root, m.props};
       },
       END_PAVEMENT_DEPTH, 0.0f, 3},
      {"middle",
       [] {
         const auto m = BuildMiddlePavement();
         return RowParts{m.root, m.props};
       },
       0.0f, -MIDDLE_PAVEMENT_DEPTH, 3},
      {"river",
       [] {
         const auto m = BuildRiver();
         return RowParts{m.root, m.props};
       },
       0.0f, -ROW_DEPTH, 3},
      {"park",
       [] {
         const auto m = BuildPark();
         return RowParts{m.root, m.props};
       },
       0.0f, -ROW_DEPTH, 4},
  };
  for (INGAME_OBJECT lane : {INGAME_OBJECT::ROAD_START, INGAME_OBJECT::ROAD_MIDDLE, INGAME_OBJECT::ROAD_END,
                             INGAME_OBJECT::ROAD_SINGLE}) {
    // The lane is captured by value since build runs long after this loop has ended. Lanes bring
    // no props, so their minimum of 0 holds and the mesh count compares 0 with 0.
    rows.push_back({std::string(Name(lane)),
                    [lane] {
                      return RowParts{BuildLane(lane).root, {}};
                    },
                    0.0f, -ROW_DEPTH, 0});
  }
  return rows;
}

class RowTest : public ModelTest, public ::testing::WithParamInterface<RowCase> {};

// Rows are laid edge to edge: each ground covers exactly its own depth and the full width.
TEST_P(RowTest, GroundCoversTheRowAndTheStreetWidth) {
  const RowCase& row = GetParam();
  const RowParts parts = row.build();
  SceneObject* ground = parts.root->FindChild("Ground");
  ASSERT_NE(ground, nullptr);
  const test::Bounds bounds = test::WorldBoundsOf(*ground);
  EXPECT_NEAR(bounds.min.x, -ROW_HALF_WIDTH, 1e-3f);
  EXPECT_NEAR(bounds.max.x, ROW_HALF_WIDTH, 1e-3f);
  // World bounds rather than local ones are compared, so an offset on the ground object or its
  // parents counts too.
  EXPECT_NEAR(bounds.max.z, row.zFrom, 1e-3f);
  EXPECT_NEAR(bounds.min.z, row.zTo, 1e-3f);
}

// The courier runs along x = 0 at ground level: nothing on the path lifts or sinks it.
TEST_P(RowTest, PathIsWalkableAtGroundLevel) {
  const RowCase& row = GetParam();
  const RowParts parts = row.build();
  // Samples sit inside the edges, where a neighbouring row would otherwise decide the result. For
  // a row from -2 to 0 they run -1.95, -1.85 and so on to -0.05; the bound of 0.04 instead of 0.05
  // keeps that last one despite float rounding.
  for (float z = row.zTo + 0.05f; z < row.zFrom - 0.04f; z += 0.1f) {
    // End pavements are walked only up to the turning point.
    if (std::abs(z) > 4.5f) continue;
    const auto surface = SurfaceAt(*parts.root, 0.0f, z);
    ASSERT_TRUE(surface.has_value()) << "hole in the path at z = " << z;
    EXPECT_GT(surface->y, GROUND_Y - 0.05f) << "z = " << z;
    EXPECT_LT(surface->y, GROUND_Y + 0.12f) << "z = " << z;
  }
}

// Decoration never stands on the courier's path, and every variant is a look of its own.
TEST_P(RowTest, PropVariantsKeepThePathClear) {
  const RowCase& row = GetParam();
  const RowParts parts = row.build();
  EXPECT_GE(parts.props.size(), row.minimumVariants);
  // Collects meshes by address, so two props that share one mesh count as a single look.
  std::set<const Mesh*> looks;
  for (SceneObject* prop : parts.props) {
    EXPECT_TRUE(prop->ActiveSelf());
    for (const test::DrawnMesh& drawn : test::MeshesOf(*prop)) {
      looks.insert(drawn.mesh);
      for (const Vertex& v : drawn.mesh->vertices) {
        // The w of 1 makes the prop's translation apply, so the limits below are tested in street
        // coordinates.
        const glm::vec3 p = glm::vec3(drawn.toWorld * glm::vec4(v.position, 1.0f));
        ASSERT_GE(std::abs(p.x), PATH_HALF_WIDTH) << drawn.mesh->name << " at z " << p.z;
        ASSERT_LE(p.z, std::max(row.zFrom, row.zTo) + 0.01f) << drawn.mesh->name;
        ASSERT_GE(p.z, std::min(row.zFrom, row.zTo) - 0.01f) << drawn.mesh->name;
      }
    }
  }
  // Holds when each prop draws one mesh of its own. With three props, a shared mesh gives 2 looks
  // and a prop split into two meshes gives 4.
  EXPECT_EQ(looks.size(), parts.props.size());
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RowTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<RowCase>& named) { return named.param.name; });

struct LaneCase {
  INGAME_OBJECT kind;
  // Above means the edge at z = 0, below the one at -ROW_DEPTH. A lane answers only for dashes at
  // its lower edge: in a run of start, middle and end, the first two draw them, giving two dashed
  // lines between three lanes.
  bool kerbAbove, kerbBelow, dashesBelow;
};

class LaneEdgeTest : public ModelTest, public ::testing::WithParamInterface<LaneCase> {};

// A run of lanes has a kerb where it meets another kind of row and dashes between its lanes.
TEST_P(LaneEdgeTest, EdgesShowWhereTheRunOfLanesBeginsAndEnds) {
  const LaneCase& c = GetParam();
  const LaneModel lane = BuildLane(c.kind);
  // Probes beside the path at x = 6; a surface higher than 0.08 counts as kerb.
  const auto kerbAt = [&](float z) { return SurfaceAt(*lane.root, 6.0f, z)->y > 0.08f; };
  EXPECT_EQ(kerbAt(-0.12f), c.kerbAbove);
  EXPECT_EQ(kerbAt(-ROW_DEPTH + 0.12f), c.kerbBelow);
  // Takes 72 samples along the lower edge. Dashes need both painted and bare ones: a solid line
  // leaves bare at 0, no line leaves painted at 0, and either counts as no dashes.
  int painted = 0, bare = 0;
  for (float x = 2.0f; x < 20.0f; x += 0.25f) {
    const bool marking = SurfaceAt(*lane.root, x, -ROW_DEPTH + 0.05f)->color == model_colors::MARKING;
    (marking ? painted : bare) += 1;
  }
  EXPECT_EQ(painted > 0 && bare > 0, c.dashesBelow) << painted << " painted, " << bare << " bare";
}

INSTANTIATE_TEST_SUITE_P(Lanes, LaneEdgeTest,
                         ::testing::Values(LaneCase{INGAME_OBJECT::ROAD_START, true, false, true},
                                           LaneCase{INGAME_OBJECT::ROAD_MIDDLE, false, false, true},
                                           LaneCase{INGAME_OBJECT::ROAD_END, false, true, false},
                                           LaneCase{INGAME_OBJECT::ROAD_SINGLE, true, true, false}),
                         [](const ::testing::TestParamInfo<LaneCase>& named) {
                           return std::string(Name(named.param.kind));
                         });

TEST_F(ModelTest, EveryLaneHasAZebraCrossingOnThePath) {
  for (INGAME_OBJECT kind : {INGAME_OBJECT::ROAD_START, INGAME_OBJECT::ROAD_MIDDLE, INGAME_OBJECT::ROAD_END,
                             INGAME_OBJECT::ROAD_SINGLE}) {
    const LaneModel lane = BuildLane(kind);
    int stripes = 0;
    bool previous = false;
    for (float z = -0.05f; z > -ROW_DEPTH; z -= 0.05f) {
      const bool marking = SurfaceAt(*lane.root, 0.0f, z)->color == model_colors::MARKING;
      // Counts only the change from bare to painted, so a stripe several 0.05 steps deep is one
      // stripe.
      if (marking && !previous) ++stripes;
      previous = marking;
    }
    EXPECT_GE(stripes, 3) << Name(kind);
    EXPECT_EQ(lane.carGroup->transform.localPosition, glm::vec3(0.0f));
  }
}

TEST_F(ModelTest, SunkBridgeDisappearsUnderTheWater) {
  const RiverModel river = BuildRiver();
  // The bridge must rest at zero, because setting y to -1.4 below is meant as a drop of exactly
  // 1.4.
  EXPECT_EQ(river.bridge->transform.localPosition, glm::vec3(0.0f));
  river.bridge->transform.localPosition.y = -1.4f;
  EXPECT_LT(test::WorldBoundsOf(*river.bridge).max.y, WATER_Y);
  // Looks down near both banks and in the middle; a part of the bridge still above the water would
  // be hit first.
  for (float z : {-0.6f, -ROW_DEPTH * 0.5f, -ROW_DEPTH + 0.6f}) {
    EXPECT_NEAR(SurfaceAt(*river.root, 0.0f, z)->y, WATER_Y, 0.02f) << "z = " << z;
  }
}

TEST_F(ModelTest, ConveyorPlacesAllLieOnTheBeltBeforeTheDepot) {
  const MiddlePavementModel pavement = BuildMiddlePavement();
  EXPECT_EQ(pavement.readyPosition->transform.localPosition, CONVEYOR_READY_POSITION);
  constexpr float spacing = 1.2f;  // the game's gap between conveyor places
  for (int k = 0; k < 6; ++k) {
    const glm::vec3 place = CONVEYOR_READY_POSITION + glm::vec3(spacing * static_cast<float>(k), 0, 0);
    for (float dz : {-0.3f, 0.0f, 0.3f}) {
      // Only the ground is probed, so a depot part overhead can't hide the belt.
      const auto surface = SurfaceAt(*pavement.root->FindChild("Ground"), place.x, place.z + dz);
      ASSERT_TRUE(surface.has_value());
      EXPECT_NEAR(surface->y, place.y, 0.012f) << "place " << k;
    }
  }
  // No depot part may stand where the queued items or the courier go.
  std::set<const Mesh*> looks;
  for (SceneObject* depot : pavement.depots) {
    ASSERT_NE(depot, nullptr);
    for (const test::DrawnMesh& drawn : test::MeshesOf(*depot)) {
      looks.insert(drawn.mesh);
      for (const test::Triangle& t : test::TrianglesOf(*drawn.mesh, drawn.toWorld)) {
        for (const glm::vec3& p : {t.a, t.b, t.c}) {
          ASSERT_GE(std::abs(p.x), PATH_HALF_WIDTH) << drawn.mesh->name;
          ASSERT_GT(p.z, -MIDDLE_PAVEMENT_DEPTH) << drawn.mesh->name;
          ASSERT_LT(p.z, 0.0f) << drawn.mesh->name;
          const glm::vec3 fromFront = p - CONVEYOR_READY_POSITION;
          // The box above the queue runs from 0.5 before the first place to 0.5 past the sixth,
          // 1.2 * 5 + 0.5 = 6.5 along x. Geometry level with the belt or above the tallest item
          // may cross it.
          const bool overQueue = fromFront.x > -0.5f && fromFront.x < spacing * 5.0f + 0.5f &&
                                 std::abs(fromFront.z) < 0.5f && p.y > CONVEYOR_READY_POSITION.y + 0.01f &&
                                 p.y < CONVEYOR_READY_POSITION.y + DELIVERY_ITEM_MAX_HEIGHT;
          ASSERT_FALSE(overQueue) << drawn.mesh->name << " at " << p.x << ", " << p.y << ", " << p.z;
        }
      }
    }
  }
  // Three distinct meshes are required, so depots that reuse one mesh fail.
  EXPECT_EQ(looks.size(), 3u);
}

class EndPavementTest : public ModelTest, public ::testing::WithParamInterface<INGAME_OBJECT> {};

// Delivered items hop into the open truck; the truck bounces upwards from the ground.
TEST_P(EndPavementTest, DropPointIsInsideTheTruckOnItsOwnSide) {
  const EndPavementModel pavement = BuildEndPavement(GetParam());
  // Folds both ends into one check: a drop point at z = -2 on the lower end gives -2 * -1 = 2,
  // which is positive as required.
  const float side = GetParam() == INGAME_OBJECT::PAVEMENT_END_UP ? 1.0f : -1.0f;
  const glm::vec3 drop = pavement.dropPoint->transform.Position();
  EXPECT_GT(drop.z * side, 0.0f);
  const test::Bounds truck = test::WorldBoundsOf(*pavement.deliveryTruck);
  EXPECT_TRUE(truck.Contains(drop));
  EXPECT_NEAR(pavement.deliveryTruck->transform.localPosition.y, 0.0f, 1e-6f);
  EXPECT_NEAR(truck.min.y, 0.0f, 0.01f);
  EXPECT_LT(truck.max.x, -PATH_HALF_WIDTH);
  // The drop point is a bare position marker; with a renderer it would be drawn inside the truck.
  EXPECT_TRUE(pavement.dropPoint->GetComponent<MeshRenderer>() == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndPavementTest,
                         ::testing::Values(INGAME_OBJECT::PAVEMENT_END_UP, INGAME_OBJECT::PAVEMENT_END_DOWN),
                         [](const ::testing::TestParamInfo<INGAME_OBJECT>& named) {
                           return std::string(Name(named.param));
                         });

}  // namespace
}  // namespace vel::models
