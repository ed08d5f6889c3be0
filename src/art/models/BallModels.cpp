/*
 * Builds the inventory's balls as meshes: a faceted sphere coloured face by face, with a ring or a
 * set of cones added for some kinds. BuildBall hands SharedMesh a name and a builder, and that
 * builder runs AppendBall, which lays down the sphere first and then the extras. The colouring
 * reads vertex positions back from the mesh, so it relies on the sphere being unscaled and centred
 * on the origin.
 */
#include "art/models/BallModels.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/geometric.hpp>

#include "art/Primitives.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

using C = glm::vec3;

constexpr float PI = 3.14159265f;
constexpr int BALL_DETAIL = 2;
constexpr C WHITE{0.96f, 0.96f, 0.94f};
constexpr C RED{0.9f, 0.2f, 0.18f};
constexpr C TEAL{0.1f, 0.65f, 0.7f};
constexpr C YELLOW{1.0f, 0.82f, 0.2f};
constexpr C NIGHT{0.3f, 0.18f, 0.58f};
constexpr C SPARK{1.0f, 0.95f, 0.7f};
constexpr C DEEP{0.08f, 0.32f, 0.72f};
constexpr C FOAM{0.55f, 0.85f, 1.0f};
constexpr C GOLD{1.0f, 0.72f, 0.1f};
constexpr C SUN{1.0f, 0.9f, 0.45f};
constexpr C GREY{0.6f, 0.6f, 0.62f};

// A face's colour from where its middle points, on the unit sphere.
C Pattern(INVENTORY_OBJECT ball, glm::vec3 p) {
  switch (ball) {
    case INVENTORY_OBJECT::BALL_COMMON_1:
      return std::abs(p.y) < 0.25f ? WHITE : RED;
    case INVENTORY_OBJECT::BALL_COMMON_2: {
      if (std::abs(p.y) > 0.88f) return WHITE;
      constexpr C SEGMENTS[] = {RED, WHITE, TEAL, WHITE, YELLOW, WHITE};
      // Shifts the angle to 0..2 pi and cuts it into sixths. The very end can give 6, which the
      // modulo below folds back to segment 0.
      const int segment = static_cast<int>(std::floor((std::atan2(p.z, p.x) + PI) / (PI / 3)));
      return SEGMENTS[segment % 6];
    }
    case INVENTORY_OBJECT::BALL_RARE_1: {
      // A scatter of sparks, the same on every build.
      const auto hash =
          static_cast<std::uint32_t>(std::floor((p.x * 97.0f + p.y * 57.0f + p.z * 31.0f) * 13.0f));
      // The product wraps at 32 bits and the shift keeps its top four, a value from 0 to 15; 0 and
      // 1 make a spark.
      return (hash * 2654435761u >> 28) < 2 ? SPARK : NIGHT;
    }
    case INVENTORY_OBJECT::BALL_RARE_2:
      return std::sin(p.y * 9.0f + std::sin(p.x * 5.0f + p.z * 3.0f) * 1.5f) > 0.5f ? FOAM : DEEP;
    case INVENTORY_OBJECT::BALL_LEGENDARY_1: {
      const float rays = std::cos(std::atan2(p.z, p.x) * 8.0f);
      // The cosine peaks eight times round the ball, giving eight bright stripes, and both poles
      // are bright as well.
      return std::abs(p.y) > 0.8f || rays > 0.6f ? SUN : GOLD;
    }
    default:
      return GREY;
  }
}

// The faceted sphere with each face coloured by the ball's pattern.
void AppendPatternedSphere(Mesh& mesh, INVENTORY_OBJECT ball) {
  const std::size_t first = mesh.indices.size();
  AppendSphere(mesh, Place(glm::vec3(0.0f)), BALL_DETAIL, GREY);
  // Faces share no vertices, so recolouring three of them changes exactly one face. Starting at
  // first leaves earlier geometry alone.
  for (std::size_t i = first; i + 2 < mesh.indices.size(); i += 3) {
    Vertex& a = mesh.vertices[mesh.indices[i]];
    Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const C color = Pattern(ball, glm::normalize(a.position + b.position + c.position));
    a.color = b.color = c.color = color;
  }
}

// A thin disc through the ball's middle, tilted: inside the ball it is
// hidden, outside it shows as a ring.
void AppendRing(Mesh& mesh, C color) {
  constexpr float RING_RADIUS = 1.42f, RING_THICKNESS = 0.06f;
  // The cylinder grows upwards from y = 0, so it is lowered by half its thickness. Radius 1.42
  // leaves 0.42 showing outside the ball.
  AppendCylinder(mesh, Place({0, -RING_THICKNESS * 0.5f, 0}, {0, 0, 18}), RING_RADIUS, RING_THICKNESS, 32,
                 color);
}

// Eight short cones standing out of the equator.
void AppendRays(Mesh& mesh) {
  constexpr int RAYS = 8;
  for (int i = 0; i < RAYS; ++i) {
    const float angle = 360.0f / RAYS * (static_cast<float>(i) + 0.5f);
    const float radians = angle * PI / 180.0f;
    // At 0.9 the cone's base is sunk into the ball, and its 0.5 height takes the tip to 1.4. The
    // half step in the angle sets the cones between the bright stripes.
    const glm::vec3 at(std::cos(radians) * 0.9f, 0, -std::sin(radians) * 0.9f);
    AppendCone(mesh, Place(at, {0, angle, -90}), 0.2f, 0.5f, 6, SUN);
  }
}

void AppendBall(Mesh& mesh, INVENTORY_OBJECT ball) {
  AppendPatternedSphere(mesh, ball);
  if (ball == INVENTORY_OBJECT::BALL_RARE_1) AppendRing(mesh, SPARK);
  if (ball == INVENTORY_OBJECT::BALL_RARE_2) AppendRing(mesh, FOAM);
  if (ball == INVENTORY_OBJECT::BALL_LEGENDARY_1) AppendRays(mesh);
}

}  // namespace

SceneObject& BuildBall(INVENTORY_OBJECT kind, Transform* parent) {
  const std::string name = "Ball" + std::to_string(static_cast<int>(kind));
  // The kind is part of the name, so different kinds do not ask for the same mesh.
  return AddMeshObject(name, parent, SharedMesh(name, [kind](Mesh& mesh) { AppendBall(mesh, kind); }));
}

}  // namespace vel::models
