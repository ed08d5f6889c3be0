/*
 * Builds three effects as small scene hierarchies: a two-layer flame, a burst of smoke and a
 * splash. Each public function adds a pivot, gets named meshes through SharedMesh and attaches
 * them beneath it; the flame's layers have their own fields, while the bursts list their pieces in
 * parts. Nothing here animates the pieces, so callers receive them in their starting pose.
 */
#include "art/models/EffectModels.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>
#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

// Returns radians for step i of count equal steps, so Angle(2, 8) is a quarter turn; count must
// not be 0.
float Angle(int i, int count) {
  return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
}

// A ring of flame tongues leaning outwards, alternating tall and short; each one is a
// rounded blob with a cone rising out of it.
struct FlameRing {
  float radius, baseY, tall, shortHeight, width, lean;
  int count;
  glm::vec3 color;
};

void AppendFlameRing(Mesh& mesh, const FlameRing& ring) {
  for (int i = 0; i < ring.count; ++i) {
    const float a = Angle(i, ring.count) + 0.3f;
    const float height = (i % 2 == 0) ? ring.tall : ring.shortHeight;
    const glm::vec3 at(ring.radius * std::cos(a), ring.baseY, ring.radius * std::sin(a));
    // Lean away from the centre: turn about the axis tangent to the ring.
    const glm::mat4 tongue = Place(at, {0, -glm::degrees(a), 0}) * Place({}, {0, 0, -ring.lean});
    AppendSphere(mesh, tongue * Place({0, ring.width, 0}, {}, glm::vec3(ring.width)), 1, ring.color);
    // The cone starts at the blob's centre, so its length is height less width to put the tip at
    // height: 0.16 + 0.44 = 0.6 for a tall outer tongue. The 0.97 keeps its base inside the blob.
    AppendCone(mesh, tongue * Place({0, ring.width, 0}), ring.width * 0.97f, height - ring.width, 6,
               ring.color);
  }
}

// Flames licking up the back of a runner (the body faces -z): a trail of tongues
// streaming backwards over the shoulders.
void AppendFlameTrail(Mesh& mesh, float scale, glm::vec3 color) {
  constexpr std::array<glm::vec4, 5> tongues{{{0.0f, 1.1f, 0.3f, 1.3f},
                                              {-0.3f, 0.8f, 0.28f, 1.0f},
                                              {0.3f, 0.8f, 0.28f, 1.0f},
                                              {-0.2f, 1.3f, 0.24f, 0.9f},
                                              {0.2f, 1.3f, 0.24f, 0.9f}}};
  for (const glm::vec4& t : tongues) {
    // The fourth component is the height. Width and height are scaled but positions are not, so
    // the core's smaller tongues start at the same points inside the outer ones.
    const float width = 0.22f * scale, height = t.w * scale;
    // The 35 about x leans the tongue back to +z; x = 0.3 adds -12 degrees about z, fanning it
    // outwards, and x = -0.3 mirrors that.
    const glm::mat4 tongue = Place({t.x, t.y, t.z}, {35, 0, t.x * -40.0f});
    AppendSphere(mesh, tongue * Place({}, {}, glm::vec3(width)), 1, color);
    AppendCone(mesh, tongue, width * 0.97f, height, 6, color);
  }
}

// A glowing egg of fire round the body, flames at its feet and streaming off its back.
void BuildFlameOuter(Mesh& mesh) {
  AppendSphere(mesh, Place({0, 0.85f, 0}, {}, {0.62f, 0.9f, 0.62f}), 1, mc::FLAME_OUTER);
  AppendFlameRing(mesh, {0.55f, 0.0f, 0.6f, 0.4f, 0.16f, 35.0f, 8, mc::FLAME_OUTER});
  AppendFlameTrail(mesh, 1.0f, mc::FLAME_OUTER);
}

// A smaller ring and trail without the egg. With seven tongues against the outer eight, only the
// first of each ring share an angle.
void BuildFlameCore(Mesh& mesh) {
  AppendFlameRing(mesh, {0.5f, 0.0f, 0.42f, 0.3f, 0.11f, 30.0f, 7, mc::FLAME_CORE});
  AppendFlameTrail(mesh, 0.65f, mc::FLAME_CORE);
}

constexpr int SMOKE_PUFFS = 8;
constexpr int SPLASH_DROPS = 10;

}  // namespace

FlameModel BuildFlame(Transform* parent) {
  FlameModel model;
  model.root = &AddPivot("SuperPowerFlame", parent);
  model.outer = &AddMeshObject("Outer", &model.root->transform, SharedMesh("flame_outer", &BuildFlameOuter),
                               {}, {1, 1, 1, 0.45f});
  model.core = &AddMeshObject("Core", &model.root->transform, SharedMesh("flame_core", &BuildFlameCore));
  return model;
}

BurstModel BuildSmoke(Transform* parent) {
  BurstModel model;
  model.root = &AddPivot("Smoke", parent);
  const auto puff = SharedMesh("smoke_puff", [](Mesh& mesh) { AppendSphere(mesh, Place({}), 1, mc::SMOKE); });
  for (int i = 0; i < SMOKE_PUFFS; ++i) {
    const float a = Angle(i, SMOKE_PUFFS);
    const float lift = (i % 2 == 0) ? 0.25f : 0.45f;
    const glm::vec3 at(0.45f * std::cos(a), lift, 0.45f * std::sin(a));
    SceneObject& part = AddMeshObject("Puff" + std::to_string(i), &model.root->transform, puff, at);
    // The shared puff has radius 1, so its size lives in localScale; code that animates the scale
    // must start from 0.32 or 0.24, not 1.
    part.transform.localScale = glm::vec3((i % 2 == 0) ? 0.32f : 0.24f);
    model.parts.push_back(&part);
  }
  return model;
}

BurstModel BuildSplash(Transform* parent) {
  BurstModel model;
  model.root = &AddPivot("Splash", parent);
  const auto ring = SharedMesh("splash_ring", [](Mesh& mesh) {
    constexpr int segments = 14;
    for (int i = 0; i < segments; ++i) {
      const float a = Angle(i, segments);
      // The yaw matches the angle, so the 0.3 side lies along the circle. Fourteen of them make
      // 4.2 against a circumference of about 3.77, so they overlap into a closed ring.
      AppendBox(mesh, Place({0.6f * std::cos(a), 0.02f, -0.6f * std::sin(a)}, {0, glm::degrees(a), 0}),
                {0.12f, 0.04f, 0.3f}, BoxColors::All(mc::SPLASH));
    }
  });
  // The ring is parts[0] and the drops follow from index 1, so parts holds SPLASH_DROPS + 1
  // entries.
  model.parts.push_back(&AddMeshObject("Ring", &model.root->transform, ring, {}, {1, 1, 1, 0.8f}));
  const auto drop = SharedMesh("splash_drop", [](Mesh& mesh) {
    AppendSphere(mesh, Place({}, {}, {0.08f, 0.13f, 0.08f}), 0, mc::SPLASH);
  });
  for (int i = 0; i < SPLASH_DROPS; ++i) {
    const float a = Angle(i, SPLASH_DROPS);
    const float r = (i % 2 == 0) ? 0.3f : 0.18f;
    const glm::vec3 at(r * std::cos(a), (i % 2 == 0) ? 0.3f : 0.5f, r * std::sin(a));
    model.parts.push_back(&AddMeshObject("Drop" + std::to_string(i), &model.root->transform, drop, at));
  }
  return model;
}

}  // namespace vel::models
