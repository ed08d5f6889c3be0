/*
 * Builds primitives into empty meshes and measures the resulting triangles instead of comparing
 * vertex lists, so a builder may order or split its faces differently and still pass. ShapeCase
 * rows feed one parameterised test: the build callback fills a mesh, MeshProblems looks for broken
 * geometry, then signed volume and bounds are compared with numbers worked out by hand. Spheres,
 * face colours and requests too small to make a solid have tests of their own, because a fixed
 * volume and box would not describe them.
 */
#include "art/Primitives.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numbers>
#include <string>

#include "models/MeshChecks.h"

namespace vel {
namespace {

using test::BoundsOf;
using test::MeshProblems;
using test::SignedVolume;

constexpr glm::vec3 RED{1, 0, 0};
constexpr float PI = std::numbers::pi_v<float>;

// An L-shaped outline: concave, so the triangulation has to clip around the notch.
constexpr std::array<glm::vec2, 6> L_SHAPE{{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}};

// Cuts the regular polygon into one isosceles triangle per side, each with two edges of the given
// radius around an angle of 2 PI / sides. Eight sides at radius 1 give 4 * sin(45 degrees), about
// 2.83, which is less than the circle's 3.14, so round shapes are measured against their facets.
float PolygonArea(int sides, float radius) {
  return 0.5f * static_cast<float>(sides) * radius * radius * std::sin(2.0f * PI / static_cast<float>(sides));
}

struct ShapeCase {
  // Serves as the test's name suffix too, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::function<void(Mesh&)> build;
  float volume;  // expected enclosed volume
  // Corners of the bounding box after the placement has been applied.
  glm::vec3 min, max;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Each shape is closed, faces outwards with flat normals, and fills the space it should.
TEST_P(ShapeTest, IsClosedOutwardFacingAndSizedAsAsked) {
  const ShapeCase& c = GetParam();
  Mesh mesh;
  // MeshProblems puts this name at the front of its messages.
  mesh.name = c.name;
  c.build(mesh);
  EXPECT_EQ(MeshProblems(mesh), std::vector<std::string>{});
  // The sign matters: a shape facing inwards gives a negative volume and fails. The tolerance is a
  // thousandth of the volume plus a small constant, so 48 may be off by about 0.048.
  EXPECT_NEAR(SignedVolume(mesh), c.volume, c.volume * 1e-3f + 1e-5f);
  const test::Bounds bounds = BoundsOf(mesh);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], c.min[axis], 1e-4f) << "min axis " << axis;
    EXPECT_NEAR(bounds.max[axis], c.max[axis], 1e-4f) << "max axis " << axis;
  }
}

// Volumes are worked out from the arguments. The cone holds a third of base times height, and its
// height of 3 cancels the third, leaving the bare polygon area. Its six corners start on the x
// axis, so x reaches 1 while z stops at sin(60 degrees), about 0.87. The L covers 2 * 1 + 1 * 2 =
// 4, and its depth of 0.5 is centred on z = 0.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ShapeTest,
    ::testing::Values(ShapeCase{"box",
                                [](Mesh& m) {
                                  // This overload takes a centre: size 2, 4, 6 around (1, 2, 3)
                                  // runs from the origin to (2, 4, 6).
                                  AppendBox(m, glm::vec3(1, 2, 3), {2, 4, 6}, RED);
                                },
                                48.0f,
                                {0, 0, 0},
                                {2, 4, 6}},
                      ShapeCase{"box_turned_about_y",
                                [](Mesh& m) {
                                  // The quarter turn swaps the x and z extents, so the 4 of depth
                                  // ends up spanning x from -2 to 2.
                                  AppendBox(m, Place({0, 0, 0}, {0, 90, 0}), {2, 1, 4}, BoxColors::All(RED));
                                },
                                8.0f,
                                {-2, -0.5f, -1},
                                {2, 0.5f, 1}},
                      // A mirroring placement must flip the winding, or the box would face inwards.
                      ShapeCase{
                          "box_mirrored",
                          [](Mesh& m) {
                            AppendBox(m, Place({0, 0, 0}, {}, {1, 1, -1}), {1, 1, 1}, BoxColors::All(RED));
                          },
                          1.0f,
                          {-0.5f, -0.5f, -0.5f},
                          {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"frustum",
                                [](Mesh& m) {
                                  AppendFrustum(m, Place({}), {2, 2}, {1, 1}, 3, RED);
                                },
                                7.0f,  // h/3 (A1 + A2 + sqrt(A1 A2))
                                {-1, 0, -1},
                                {1, 3, 1}},
                      // The top collapses to a ridge: collapsed corners must not leave slivers behind.
                      ShapeCase{"frustum_to_ridge",
                                [](Mesh& m) {
                                  // The area formula used for the frustum needs similar ends and
                                  // does not fit here. This is a triangular prism: a cross-section
                                  // of 2 * 1 / 2 = 1 along a length of 2.
                                  AppendFrustum(m, Place({}), {2, 2}, {2, 0}, 1, RED);
                                },
                                2.0f,
                                {-1, 0, -1},
                                {1, 1, 1}},
                      ShapeCase{"wedge",
                                [](Mesh& m) {
                                  // Half of the 2 * 1 * 3 box around it.
                                  AppendWedge(m, Place({}), {2, 1, 3}, RED);
                                },
                                3.0f,
                                {-1, 0, -1.5f},
                                {1, 1, 1.5f}},
                      ShapeCase{"cylinder",
                                [](Mesh& m) { AppendCylinder(m, Place({}), 1.0f, 2.0f, 8, RED); },
                                PolygonArea(8, 1.0f) * 2.0f,
                                {-1, 0, -1},
                                {1, 2, 1}},
                      ShapeCase{"cone",
                                [](Mesh& m) { AppendCone(m, Place({}), 1.0f, 3.0f, 6, RED); },
                                PolygonArea(6, 1.0f),
                                {-1, 0, -std::sin(PI / 3.0f)},
                                {1, 3, std::sin(PI / 3.0f)}},
                      ShapeCase{"extrusion_concave",
                                [](Mesh& m) { AppendExtrusion(m, Place({}), L_SHAPE, 0.5f, RED, RED); },
                                4.0f * 0.5f,
                                {0, 0, -0.25f},
                                {2, 3, 0.25f}},
                      ShapeCase{"extrusion_stood_up",
                                [](Mesh& m) {
                                  // Turning by -90 about x sends y to -z and z to y. The outline's
                                  // height of 3 then runs from z = 0 to -3, and the depth becomes
                                  // 0.25 either side of the lifted y = 1.
                                  AppendExtrusion(m, Place({0, 1, 0}, {-90, 0, 0}), L_SHAPE, 0.5f, RED, RED);
                                },
                                2.0f,
                                {0, 0.75f, -3},
                                {2, 1.25f, 0}}),
    [](const ::testing::TestParamInfo<ShapeCase>& named) { return named.param.name; });

TEST(SphereTest, FacetsApproachTheBallAsDetailGrows) {
  float previous = 0.0f;
  for (int detail = 0; detail <= 2; ++detail) {
    Mesh mesh;
    mesh.name = "sphere" + std::to_string(detail);
    AppendSphere(mesh, Place({0, 0, 0}, {}, glm::vec3(2.0f)), detail, RED);
    EXPECT_EQ(MeshProblems(mesh), std::vector<std::string>{});
    // Each detail step splits a triangle into four, starting from 20: 20, 80, then 320 triangles
    // with three indices each.
    EXPECT_EQ(mesh.indices.size(), 3u * 20u * (1u << (2 * detail)));
    const float volume = SignedVolume(mesh);
    // Starting from zero, the first round also proves that the faces point outwards.
    EXPECT_GT(volume, previous);
    // Flat facets between points on the ball cut inside it, so the volume stays below the true
    // 33.5 at radius 2.
    EXPECT_LT(volume, 4.0f / 3.0f * PI * 8.0f);
    previous = volume;
    for (const Vertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.position), 2.0f, 1e-4f);
  }
  EXPECT_GT(previous, 0.95f * 4.0f / 3.0f * PI * 8.0f);
}

TEST(PrimitivesTest, FaceColoursGoWhereTheyAreNamed) {
  Mesh mesh;
  mesh.name = "coloured_box";
  const glm::vec3 top{0, 1, 0}, sides{0, 0, 1};
  AppendBox(mesh, Place({}), {1, 1, 1}, BoxColors::TopAndSides(top, sides));
  for (const Vertex& v : mesh.vertices) {
    // Only the top face has a normal with y above 0.5, so the underside is expected in the side
    // colour.
    EXPECT_EQ(v.color, v.normal.y > 0.5f ? top : sides)
        << "normal " << v.normal.x << "," << v.normal.y << "," << v.normal.z;
  }
}

TEST(PrimitivesTest, DegenerateRequestsAddNothing) {
  Mesh mesh;
  // Fewer than three sides, or three outline points, enclose no area. Such a request must leave
  // both vertices and indices untouched.
  AppendCylinder(mesh, Place({}), 1.0f, 1.0f, 2, RED);
  AppendCone(mesh, Place({}), 1.0f, 1.0f, 1, RED);
  const std::array<glm::vec2, 2> line{{{0, 0}, {1, 0}}};
  AppendExtrusion(mesh, Place({}), line, 1.0f, RED, RED);
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
}  // namespace vel
