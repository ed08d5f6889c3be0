/*
 * Builds a row's ground out of boxes appended to the caller's mesh, laid out in the space of
 * `place`. Paving is a slab with thin painted seams on top, so it draws on both the slab and the
 * paint routine.
 */
#include "art/models/RowGround.h"

#include <algorithm>
#include <cmath>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/ModelSizes.h"

namespace vel::models {

namespace mc = model_colors;

namespace {
constexpr float SLAB_THICKNESS = 0.4f;
constexpr float PAINT_HEIGHT = 0.012f;
constexpr float TILE = 1.25f;
}  // namespace

void AppendSlab(Mesh& mesh, const glm::mat4& place, float z0, float z1, float topY, glm::vec3 top,
                glm::vec3 side) {
  const float depth = std::abs(z1 - z0);
  AppendBox(mesh, place * Place({0, topY - SLAB_THICKNESS * 0.5f, (z0 + z1) * 0.5f}),
            {ROW_HALF_WIDTH * 2.0f, SLAB_THICKNESS, depth}, BoxColors::TopAndSides(top, side));
}

void AppendPaving(Mesh& mesh, const glm::mat4& place, float z0, float z1) {
  AppendSlab(mesh, place, z0, z1, GROUND_Y, mc::PAVING, mc::PAVING_SIDE);
  const float zLow = std::min(z0, z1), zHigh = std::max(z0, z1);
  // Seams start one tile in and stop 0.1 short of the far edge, so none lands on the border: from
  // 0 to 5 they fall at 1.25, 2.5 and 3.75.
  for (float z = zLow + TILE; z < zHigh - 0.1f; z += TILE) {
    AppendPaint(mesh, place, -ROW_HALF_WIDTH, ROW_HALF_WIDTH, z - 0.03f, z + 0.03f, mc::PAVING_TILE);
  }
  for (float x = -ROW_HALF_WIDTH + TILE; x < ROW_HALF_WIDTH; x += TILE * 2.0f) {
    AppendPaint(mesh, place, x - 0.03f, x + 0.03f, zLow, zHigh, mc::PAVING_TILE);
  }
}

void AppendKerb(Mesh& mesh, const glm::mat4& place, float z) {
  // The box reaches from 0.05 below ground level to 0.11 above it, so no gap shows under the
  // strip.
  AppendBox(mesh, place * Place({0, GROUND_Y + 0.03f, z}), {ROW_HALF_WIDTH * 2.0f, 0.16f, 0.24f},
            BoxColors::TopAndSides(mc::KERB, mc::KERB_SIDE));
}

void AppendPaint(Mesh& mesh, const glm::mat4& place, float x0, float x1, float z0, float z1,
                 glm::vec3 color) {
  AppendBox(mesh, place * Place({(x0 + x1) * 0.5f, GROUND_Y + PAINT_HEIGHT * 0.5f, (z0 + z1) * 0.5f}),
            {std::abs(x1 - x0), PAINT_HEIGHT, std::abs(z1 - z0)}, BoxColors::All(color));
}

}  // namespace vel::models
