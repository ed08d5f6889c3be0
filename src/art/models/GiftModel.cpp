#include "art/models/GiftModel.h"

#include "art/Primitives.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

constexpr glm::vec3 WRAP{0.88f, 0.22f, 0.32f};
constexpr glm::vec3 WRAP_LIGHT{0.97f, 0.36f, 0.45f};
constexpr glm::vec3 RIBBON{1.0f, 0.78f, 0.16f};
constexpr glm::vec3 RIBBON_DARK{0.9f, 0.62f, 0.1f};

void AppendGift(Mesh& mesh) {
  const BoxColors wrap = BoxColors::TopAndSides(WRAP_LIGHT, WRAP);
  const BoxColors ribbon = BoxColors::TopAndSides(RIBBON, RIBBON_DARK);
  AppendBox(mesh, Place({0, 0.36f, 0}), {0.9f, 0.72f, 0.9f}, wrap);
  AppendBox(mesh, Place({0, 0.8f, 0}), {1.0f, 0.2f, 1.0f}, BoxColors::All(WRAP_LIGHT));
  // Ribbons round the box and the lid, each a hair proud of its face.
  AppendBox(mesh, Place({0, 0.45f, 0}), {0.18f, 0.92f, 0.92f}, ribbon);
  AppendBox(mesh, Place({0, 0.45f, 0}), {0.92f, 0.92f, 0.18f}, ribbon);
  AppendBox(mesh, Place({0, 0.8f, 0}), {0.2f, 0.22f, 1.02f}, ribbon);
  AppendBox(mesh, Place({0, 0.8f, 0}), {1.02f, 0.22f, 0.2f}, ribbon);
  // The bow: two loops leaning out and a knot.
  AppendBox(mesh, Place({-0.17f, 1.02f, 0}, {0, 0, 35}), {0.34f, 0.2f, 0.16f}, ribbon);
  AppendBox(mesh, Place({0.17f, 1.02f, 0}, {0, 0, -35}), {0.34f, 0.2f, 0.16f}, ribbon);
  AppendBox(mesh, Place({0, 0.98f, 0}), {0.14f, 0.14f, 0.2f}, ribbon);
}

}  // namespace

SceneObject& BuildGift(Transform* parent) {
  return AddMeshObject("Gift", parent, SharedMesh("Gift", AppendGift));
}

}  // namespace vel::models
