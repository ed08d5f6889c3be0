#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "MeshChecks.h"
#include "art/models/BallModels.h"

namespace vel::models {
namespace {

using ModelTest = test::ModelTest;

// The carousel grows the focused ball to twice its size in a cell a little
// more than three of its radii wide; what stands out of the ball (a ring,
// rays) tells the rare and legendary ones from the common.
struct BallCase {
  const char* name;
  INVENTORY_OBJECT kind;
  float widest;   // across its bounding box, in ball radii
  float tallest;  // top to bottom, in ball radii
};

class BallModelTest : public ModelTest, public ::testing::WithParamInterface<BallCase> {};

TEST_P(BallModelTest, IsARoundBallOfRadiusOneWithWhatStandsOutOfItsKind) {
  const BallCase& c = GetParam();
  const SceneObject& ball = BuildBall(c.kind, nullptr);
  const test::Bounds bounds = test::WorldBoundsOf(ball);
  const glm::vec3 middle = (bounds.min + bounds.max) * 0.5f;
  EXPECT_NEAR(0.0f, glm::length(middle), 0.05f) << "centred on its root";
  EXPECT_NEAR(c.widest, std::max(bounds.Size().x, bounds.Size().z), 0.1f);
  EXPECT_NEAR(c.tallest, bounds.Size().y, 0.1f);
  std::set<std::tuple<float, float, float>> colours;
  for (const test::DrawnMesh& drawn : test::MeshesOf(ball)) {
    for (const Vertex& v : drawn.mesh->vertices) colours.insert({v.color.r, v.color.g, v.color.b});
  }
  EXPECT_GE(colours.size(), 2u) << "a pattern shows on it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BallModelTest,
                         ::testing::Values(BallCase{"Classic", INVENTORY_OBJECT::BALL_COMMON_1, 2.0f, 2.0f},
                                           BallCase{"Striped", INVENTORY_OBJECT::BALL_COMMON_2, 2.0f, 2.0f},
                                           BallCase{"Comet", INVENTORY_OBJECT::BALL_RARE_1, 2.8f, 2.0f},
                                           BallCase{"Ocean", INVENTORY_OBJECT::BALL_RARE_2, 2.8f, 2.0f},
                                           BallCase{"GoldenSun", INVENTORY_OBJECT::BALL_LEGENDARY_1, 2.6f,
                                                    2.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ModelTest, EveryBallHasItsOwnLookAndAnUnknownKindIsAWholeGreyBall) {
  std::set<const Mesh*> meshes;
  for (INVENTORY_OBJECT kind :
       {INVENTORY_OBJECT::BALL_COMMON_1, INVENTORY_OBJECT::BALL_COMMON_2, INVENTORY_OBJECT::BALL_RARE_1,
        INVENTORY_OBJECT::BALL_RARE_2, INVENTORY_OBJECT::BALL_LEGENDARY_1, INVENTORY_OBJECT::NONE}) {
    meshes.insert(test::MeshesOf(BuildBall(kind, nullptr)).front().mesh);
  }
  EXPECT_EQ(6u, meshes.size());
  const Mesh& grey = *test::MeshesOf(BuildBall(INVENTORY_OBJECT::NONE, nullptr)).front().mesh;
  EXPECT_EQ(test::MeshProblems(grey), std::vector<std::string>{});
  EXPECT_NEAR(2.0f, test::BoundsOf(grey).Size().x, 0.1f);
}

}  // namespace
}  // namespace vel::models
