/*
 * Checks how a mesh's front winding is worked out from its triangles and normals, the answer being
 * MIXED when no single direction holds. The square fixes which turn counts as counter-clockwise;
 * the box cases take the untouched mesh's answer as their baseline, change the mesh and ask again.
 */
#include "platform/sdl/gl/MeshWinding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/Primitives.h"

namespace vel {
namespace {

void TurnEveryTriangle(Mesh& mesh) {
  // Swapping the last two corners reverses a triangle, 0, 1, 2 becoming 0, 2, 1; the loop bound
  // leaves an incomplete tail alone.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

// A unit square in the z = 0 plane facing the camera (normal towards -z),
// its corners counter-clockwise on screen.
Mesh FacingSquare() {
  Mesh mesh;
  const glm::vec3 n(0, 0, -1), c(1, 1, 1);
  mesh.vertices = {{{0, 0, 0}, n, c}, {{1, 0, 0}, n, c}, {{1, 1, 0}, n, c}, {{0, 1, 0}, n, c}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

TEST(MeshWindingTest, ReadsTheTurnOnScreenFromAFaceThatLooksAtTheCamera) {
  Mesh square = FacingSquare();
  EXPECT_EQ(Winding::COUNTER_CLOCKWISE, FrontWinding(square));
  TurnEveryTriangle(square);
  EXPECT_EQ(Winding::CLOCKWISE, FrontWinding(square));
}

struct WindingCase {
  const char* name;
  std::function<void(Mesh&)> change;
  bool agreesWithBoxes;  // else MIXED
};

class MeshWindingCaseTest : public ::testing::TestWithParam<WindingCase> {};

TEST_P(MeshWindingCaseTest, CullsOnlyMeshesWhoseTrianglesAllAgree) {
  Mesh mesh;
  AppendBox(mesh, {0, 0, 0}, {1, 2, 3}, {1, 1, 1});
  AppendBox(mesh, {4, 0, 0}, {1, 1, 1}, {1, 1, 1});
  // Read before the change, so the cases do not depend on which way AppendBox winds.
  const Winding boxes = FrontWinding(mesh);
  ASSERT_NE(Winding::MIXED, boxes);
  GetParam().change(mesh);
  EXPECT_EQ(GetParam().agreesWithBoxes ? boxes : Winding::MIXED, FrontWinding(mesh));
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, MeshWindingCaseTest,
    ::testing::Values(
        WindingCase{"Unchanged", [](Mesh&) {}, true},
        WindingCase{"OneTriangleTurned", [](Mesh& m) { std::swap(m.indices[7], m.indices[8]); }, false},
        WindingCase{"DegenerateTriangleIgnored",
                    [](Mesh& m) {
                      // Two equal corners give the triangle no area and so no direction.
                      m.indices.insert(m.indices.end(), {0, 0, 1});
                    },
                    true},
        WindingCase{"LeftoverIndicesIgnored", [](Mesh& m) { m.indices.push_back(99); }, true},
        WindingCase{
            "IndexPastTheVertices",
            [](Mesh& m) {
              // The size itself is one past the last valid index.
              m.indices.insert(m.indices.end(), {0, 1, static_cast<std::uint32_t>(m.vertices.size())});
            },
            false},
        WindingCase{"NoTriangles", [](Mesh& m) { m.indices.clear(); }, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(MeshWindingTest, InwardNormalsTurnTheFrontRound) {
  Mesh mesh;
  AppendBox(mesh, {0, 0, 0}, {1, 1, 1}, {1, 1, 1});
  const Winding outward = FrontWinding(mesh);
  // The indices stay as they are; only the side the normals call front changes.
  for (Vertex& v : mesh.vertices) v.normal = -v.normal;
  EXPECT_NE(outward, FrontWinding(mesh));
  // Needed as well, since MIXED would also differ from the outward answer.
  EXPECT_NE(Winding::MIXED, FrontWinding(mesh));
}

}  // namespace
}  // namespace vel
