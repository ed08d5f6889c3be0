#include "art/models/EffectModels.h"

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

float Angle(int i, int count) {
  return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
}

// Tongues of flame on a ring, leaning outwards, alternating tall and short.
void AppendFlameRing(Mesh& mesh, float radius, float tall, float shortHeight, float width, int count,
                     glm::vec3 color) {
  for (int i = 0; i < count; ++i) {
    const float a = Angle(i, count);
    const float height = (i % 2 == 0) ? tall : shortHeight;
    const glm::vec3 at(radius * std::cos(a), 0.0f, radius * std::sin(a));
    // Lean away from the centre: turn about the axis tangent to the ring.
    const float yaw = -glm::degrees(a);
    // Raised by what the lean drops the base's inner edge, so the flames start at the feet.
    const glm::vec3 base = at + glm::vec3(0, width * 0.25f, 0);
    AppendCone(mesh, Place(base, {0, yaw, 0}) * Place({}, {0, 0, -14}), width, height, 5, color);
  }
}

void BuildFlameOuter(Mesh& mesh) { AppendFlameRing(mesh, 0.5f, 1.9f, 1.3f, 0.26f, 10, mc::FLAME_OUTER); }
void BuildFlameCore(Mesh& mesh) { AppendFlameRing(mesh, 0.4f, 1.2f, 0.8f, 0.2f, 8, mc::FLAME_CORE); }

constexpr int SMOKE_PUFFS = 8;
constexpr int SPLASH_DROPS = 10;

}  // namespace

FlameModel BuildFlame(Transform* parent) {
  FlameModel model;
  model.root = &AddPivot("SuperPowerFlame", parent);
  model.outer = &AddMeshObject("Outer", &model.root->transform, SharedMesh("flame_outer", &BuildFlameOuter),
                               {}, {1, 1, 1, 0.85f});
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
      AppendBox(mesh, Place({0.6f * std::cos(a), 0.02f, -0.6f * std::sin(a)}, {0, glm::degrees(a), 0}),
                {0.12f, 0.04f, 0.3f}, BoxColors::All(mc::SPLASH));
    }
  });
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
