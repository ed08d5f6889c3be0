#pragma once
#include <vector>

#include "platform/SceneObject.h"

namespace vel::models {

// Effects are plain meshes the game moves, scales and fades (MeshRenderer tint alpha).

// Flames wrapped round the courier for the super power: pivot on the ground, about
// 1.7 high; an outer orange shell and an inner yellow core as separate children.
struct FlameModel {
  SceneObject* root = nullptr;
  SceneObject* outer = nullptr;
  SceneObject* core = nullptr;
};
FlameModel BuildFlame(Transform* parent = nullptr);

// A burst of parts around the pivot: smoke puffs or water drops. Each part's
// local position, divided by its length, is the direction it should fly.
struct BurstModel {
  SceneObject* root = nullptr;
  std::vector<SceneObject*> parts;
};
BurstModel BuildSmoke(Transform* parent = nullptr);
// Drops plus a flat ring ("Ring", first in parts) on the water surface.
BurstModel BuildSplash(Transform* parent = nullptr);

}  // namespace vel::models
