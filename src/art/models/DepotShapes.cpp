/*
 * Appends the parcel, fast-food and dog depots, each a building with a street sign, and the
 * conveyor belt. A depot function composes walls and details on its building placement, while
 * AppendStreetSign draws the icon of the goods on the separate sign placement. The buildings share
 * LENGTH and DEPTH, which the hatch and window helpers also read, so a change there moves walls
 * and fittings together. Nothing is stored between calls; the result is what gets appended to the
 * mesh.
 */
#include "art/models/DepotShapes.h"

#include <array>

#include <glm/vec2.hpp>

#include "art/ModelColors.h"
#include "art/Primitives.h"

namespace vel::models {

namespace mc = model_colors;

namespace {

constexpr float LENGTH = 3.8f;
constexpr float DEPTH = 3.6f;

// The dark opening the belt runs out of, on the -x wall.
void AppendHatch(Mesh& mesh, const glm::mat4& place, glm::vec3 frame) {
  // The panel is sunk 0.01 into the wall and reaches 0.05 out of it; the frame reaches 0.09, so it
  // stands 0.04 proud of the panel.
  AppendBox(mesh, place * Place({-LENGTH * 0.5f - 0.02f, 0.7f, 0}), {0.06f, 1.0f, 1.3f},
            BoxColors::All(mc::GLASS_DARK));
  AppendBox(mesh, place * Place({-LENGTH * 0.5f - 0.05f, 1.25f, 0}), {0.08f, 0.12f, 1.5f},
            BoxColors::All(frame));
  for (float z : {-0.7f, 0.7f}) {
    // The posts leave 1.28 clear between them, enough for the conveyor, which is 1.2 wide over its
    // rails.
    AppendBox(mesh, place * Place({-LENGTH * 0.5f - 0.05f, 0.62f, z}), {0.08f, 1.24f, 0.12f},
              BoxColors::All(frame));
  }
}

// A sign board standing on the roof, facing along z so the street sees it.
void AppendRoofBoard(Mesh& mesh, const glm::mat4& place, float roofY, glm::vec2 size, glm::vec3 color) {
  for (float x : {-size.x * 0.3f, size.x * 0.3f}) {
    AppendBox(mesh, place * Place({x, roofY + 0.2f, 0}), {0.08f, 0.4f, 0.08f}, BoxColors::All(mc::METAL));
  }
  AppendBox(mesh, place * Place({0, roofY + 0.4f + size.y * 0.5f, 0}), {size.x, size.y, 0.12f},
            BoxColors::All(color));
}

// A board on two posts with the same (symmetric) icon on both faces.
template <class Icon>
void AppendStreetSign(Mesh& mesh, const glm::mat4& place, glm::vec3 board, Icon&& icon) {
  for (float x : {-0.5f, 0.5f}) {
    AppendBox(mesh, place * Place({x, 0.55f, 0}), {0.08f, 1.1f, 0.08f}, BoxColors::All(mc::METAL));
  }
  // The board leans back, turning its face up towards the high street camera.
  const glm::mat4 tilted = place * Place({0, 1.05f, 0}, {35, 0, 0});
  // In this frame y runs along the tilted board from the hinge at 1.05, just inside the tops of
  // the posts. Board and rail reach 0.96 along it, which the 35 degree tilt brings to about 1.88
  // above the ground.
  AppendBox(mesh, tilted * Place({0, 0.45f, 0}), {1.4f, 0.9f, 0.1f}, BoxColors::All(board));
  AppendBox(mesh, tilted * Place({0, 0.93f, 0}), {1.5f, 0.06f, 0.14f}, BoxColors::All(mc::METAL));
  // The offset of 0.065 is half the board's 0.1 plus half of an icon's 0.03, so the icon rests on
  // the face. The back copy is only moved, not turned round, so it is seen mirrored from there; an
  // asymmetric icon would read backwards.
  for (float side : {-1.0f, 1.0f}) icon(mesh, tilted * Place({0, 0.45f, side * 0.065f}));
}

// An envelope with its flap, about 0.9 by 0.6, in the x-y plane.
void AppendEnvelopeIcon(Mesh& mesh, const glm::mat4& place) {
  AppendBox(mesh, place, {0.9f, 0.58f, 0.03f}, BoxColors::All(mc::STRIPE_WHITE));
  // Each strip covers half the envelope, since 0.53 * cos 32 is about 0.45, and together they form
  // a V. Being 0.04 thick against 0.03, they show on both faces.
  AppendBox(mesh, place * Place({-0.225f, 0.12f, 0}, {0, 0, -32}), {0.53f, 0.07f, 0.04f},
            BoxColors::All(mc::POST_RED));
  AppendBox(mesh, place * Place({0.225f, 0.12f, 0}, {0, 0, 32}), {0.53f, 0.07f, 0.04f},
            BoxColors::All(mc::POST_RED));
}

// A burger: bun dome, cheese, patty and the bottom bun, about 0.8 wide.
void AppendBurgerIcon(Mesh& mesh, const glm::mat4& place) {
  const std::array<glm::vec2, 6> dome{
      {{-0.4f, 0.0f}, {0.4f, 0.0f}, {0.36f, 0.12f}, {0.2f, 0.22f}, {-0.2f, 0.22f}, {-0.36f, 0.12f}}};
  AppendExtrusion(mesh, place * Place({0, 0.04f, 0}), dome, 0.03f, mc::BUN, mc::BUN);
  AppendBox(mesh, place * Place({0, 0.02f, 0}), {0.84f, 0.05f, 0.035f}, BoxColors::All(mc::LETTUCE));
  AppendBox(mesh, place * Place({0, -0.03f, 0}), {0.8f, 0.05f, 0.035f}, BoxColors::All(mc::CHEESE));
  AppendBox(mesh, place * Place({0, -0.1f, 0}), {0.78f, 0.1f, 0.035f}, BoxColors::All(mc::PATTY));
  AppendBox(mesh, place * Place({0, -0.2f, 0}), {0.74f, 0.1f, 0.03f}, BoxColors::All(mc::BUN));
}

// A bone lying across the board.
void AppendBoneIcon(Mesh& mesh, const glm::mat4& place) {
  AppendBox(mesh, place, {0.7f, 0.14f, 0.03f}, BoxColors::All(mc::BONE));
  for (float x : {-0.36f, 0.36f}) {
    for (float y : {-0.08f, 0.08f}) {
      AppendCylinder(mesh, place * Place({x, y, -0.015f}, {90, 0, 0}), 0.1f, 0.03f, 8, mc::BONE);
    }
  }
}

// Puts two windows on each of the two z walls, centred at height y. The pane lies 0.02 further out
// than its frame, and being smaller it leaves a border of 0.08 at the sides and 0.07 above and
// below.
void AppendWindowPair(Mesh& mesh, const glm::mat4& place, float y, glm::vec3 frame) {
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {-0.8f, 0.8f}) {
      AppendBox(mesh, place * Place({x, y, side * (DEPTH * 0.5f + 0.02f)}), {0.9f, 0.7f, 0.05f},
                BoxColors::All(frame));
      AppendBox(mesh, place * Place({x, y, side * (DEPTH * 0.5f + 0.04f)}), {0.74f, 0.56f, 0.05f},
                BoxColors::All(mc::GLASS));
    }
  }
}

}  // namespace

void AppendParcelDepot(Mesh& mesh, const glm::mat4& place, const glm::mat4& sign) {
  AppendStreetSign(mesh, sign, mc::POST_YELLOW, &AppendEnvelopeIcon);
  constexpr float height = 2.6f;
  AppendBox(mesh, place * Place({0, height * 0.5f, 0}), {LENGTH, height, DEPTH},
            BoxColors::TopAndSides(mc::POST_RED, mc::POST_YELLOW));
  AppendBox(mesh, place * Place({0, height + 0.1f, 0}), {LENGTH + 0.2f, 0.2f, DEPTH + 0.2f},
            BoxColors::All(mc::POST_RED));
  AppendBox(mesh, place * Place({0, 0.15f, 0}), {LENGTH + 0.06f, 0.3f, DEPTH + 0.06f},
            BoxColors::All(mc::POST_BLUE));
  AppendWindowPair(mesh, place, 1.5f, mc::POST_BLUE);
  AppendHatch(mesh, place, mc::POST_BLUE);
  // Envelope sign: a white letter with its red flap, seen from both sides of the street.
  AppendRoofBoard(mesh, place, height + 0.2f, {1.8f, 1.2f}, mc::STRIPE_WHITE);
  for (float side : {-1.0f, 1.0f}) {
    const float z = side * 0.07f;
    // Repeats the board's centre as AppendRoofBoard works it out: 0.2 of roof slab and 0.4 of
    // post, then half of the 1.2 board, giving 3.8. Change these together or the stripes leave the
    // board.
    const float signY = height + 0.6f + 0.6f;
    // 1.03 * cos 29 is about 0.9, half the board's width, and 1.03 * sin 29 about 0.5, so the
    // strips fall from the top corners at 4.4 to meet at 3.9.
    AppendBox(mesh, place * Place({-0.45f, signY + 0.35f, z}, {0, 0, -29}), {1.03f, 0.1f, 0.03f},
              BoxColors::All(mc::POST_RED));
    AppendBox(mesh, place * Place({0.45f, signY + 0.35f, z}, {0, 0, 29}), {1.03f, 0.1f, 0.03f},
              BoxColors::All(mc::POST_RED));
    AppendBox(mesh, place * Place({0, signY - 0.56f, z}), {1.8f, 0.08f, 0.03f},
              BoxColors::All(mc::POST_BLUE));
  }
}

void AppendFastFoodDepot(Mesh& mesh, const glm::mat4& place, const glm::mat4& sign) {
  AppendStreetSign(mesh, sign, mc::BAG_RED, &AppendBurgerIcon);
  constexpr float height = 2.4f;
  AppendBox(mesh, place * Place({0, height * 0.5f, 0}), {LENGTH, height, DEPTH},
            BoxColors::TopAndSides(mc::BAG_RED, mc::BAG_WHITE));
  // Red pillars at the corners and a red band under the roof.
  for (float x : {-LENGTH * 0.5f, LENGTH * 0.5f}) {
    for (float z : {-DEPTH * 0.5f, DEPTH * 0.5f}) {
      AppendBox(mesh, place * Place({x, height * 0.5f, z}), {0.25f, height, 0.25f},
                BoxColors::All(mc::BAG_RED));
    }
  }
  AppendBox(mesh, place * Place({0, height - 0.15f, 0}), {LENGTH + 0.08f, 0.3f, DEPTH + 0.08f},
            BoxColors::All(mc::BAG_RED));
  AppendWindowPair(mesh, place, 1.3f, mc::BAG_RED);
  AppendHatch(mesh, place, mc::BAG_RED);
  // Striped awning over the hatch.
  for (int i = 0; i < 6; ++i) {
    // Six strips of 0.4 at a pitch of 0.4 run without gaps from z = -1.2 to 1.2, past the hatch
    // frame's 0.76.
    const float z = -1.0f + 0.4f * static_cast<float>(i);
    const glm::vec3 color = (i % 2 == 0) ? mc::BAG_RED : mc::STRIPE_WHITE;
    AppendWedge(mesh, place * Place({-LENGTH * 0.5f - 0.35f, 1.45f, z}, {0, 180, 0}), {0.7f, 0.4f, 0.4f},
                color);
  }
  // The giant burger on the roof.
  const glm::mat4 burger = place * Place({0, height, 0});
  AppendCylinder(mesh, burger, 0.9f, 0.3f, 12, mc::BUN, mc::BUN * 0.9f);
  AppendCylinder(mesh, burger * Place({0, 0.3f, 0}), 0.98f, 0.22f, 12, mc::PATTY);
  // Turned by 45 degrees, the square's corners reach 0.75 * sqrt 2, about 1.06, and poke out
  // beyond the patty's 0.98 and the lettuce's 1.0.
  AppendBox(mesh, burger * Place({0, 0.56f, 0}, {0, 45, 0}), {1.5f, 0.06f, 1.5f}, BoxColors::All(mc::CHEESE));
  AppendCylinder(mesh, burger * Place({0, 0.58f, 0}), 1.0f, 0.08f, 10, mc::LETTUCE);
  AppendSphere(mesh, burger * Place({0, 0.66f, 0}, {}, {0.95f, 0.6f, 0.95f}), 1, mc::BUN);
  constexpr std::array<glm::vec3, 6> seeds{{{0.3f, 1.17f, 0.2f},
                                            {-0.25f, 1.2f, -0.1f},
                                            {0.05f, 1.24f, 0.4f},
                                            {-0.4f, 1.1f, 0.4f},
                                            {0.5f, 1.08f, -0.3f},
                                            {0.0f, 1.24f, -0.35f}}};
  for (const glm::vec3& s : seeds) {
    AppendBox(mesh, burger * Place(s, {0, 40, 0}), {0.1f, 0.04f, 0.06f}, BoxColors::All(mc::FLOWER_WHITE));
  }
}

void AppendDogDepot(Mesh& mesh, const glm::mat4& place, const glm::mat4& sign) {
  AppendStreetSign(mesh, sign, mc::TRUCK_CAB, &AppendBoneIcon);
  constexpr float height = 2.2f;
  AppendBox(mesh, place * Place({0, height * 0.5f, 0}), {LENGTH, height, DEPTH},
            BoxColors::TopAndSides(mc::WOOD, mc::WOOD));
  // Planks.
  for (int i = 1; i < 6; ++i) {
    // The loop leaves out 0 and 6, which would fall on the ground and the eaves; i = 3 gives 1.1.
    const float y = height * static_cast<float>(i) / 6.0f;
    AppendBox(mesh, place * Place({0, y, 0}), {LENGTH + 0.03f, 0.04f, DEPTH + 0.03f},
              BoxColors::All(mc::WOOD_DARK));
  }
  // Kennel roof with its ridge along x.
  const float half = DEPTH * 0.5f + 0.3f;
  const std::array<glm::vec2, 3> gable{{{-half, 0.0f}, {half, 0.0f}, {0.0f, 1.3f}}};
  // The outline is drawn in x-y and extruded along z; the quarter turn about y then makes the
  // ridge run along x.
  AppendExtrusion(mesh, place * Place({0, height, 0}, {0, 90, 0}), gable, LENGTH + 0.4f, mc::ROOF_RED,
                  mc::ROOF_RED * 0.85f);
  AppendWindowPair(mesh, place, 1.2f, mc::WOOD_DARK);
  AppendHatch(mesh, place, mc::ROOF_RED);
  // A bone on the roof ridge: the dogs' depot at a glance.
  const glm::mat4 bone = place * Place({0, height + 1.75f, 0});
  AppendBox(mesh, bone, {1.4f, 0.28f, 0.22f}, BoxColors::All(mc::BONE));
  for (float x : {-0.7f, 0.7f}) {
    for (float y : {-0.15f, 0.15f})
      AppendSphere(mesh, bone * Place({x, y, 0}, {}, glm::vec3(0.22f)), 1, mc::BONE);
  }
  AppendBox(mesh, place * Place({0, height + 1.1f, 0}), {0.1f, 0.7f, 0.1f}, BoxColors::All(mc::METAL));
  // Food bowl beside the hatch.
  AppendCylinder(mesh, place * Place({-LENGTH * 0.5f - 0.45f, 0, 1.3f}), 0.3f, 0.16f, 10, mc::POST_BLUE,
                 mc::PATTY);
}

// Needs x0 < x1 and topY above 0.2, or the belt and legs get no positive size. The placement's y =
// 0 must be the ground, since the legs are measured from it.
void AppendConveyor(Mesh& mesh, const glm::mat4& place, float x0, float x1, float topY) {
  const float length = x1 - x0, center = (x0 + x1) * 0.5f;
  constexpr float halfWidth = 0.5f;
  AppendBox(mesh, place * Place({center, topY - 0.04f, 0}), {length, 0.08f, halfWidth * 2.0f},
            BoxColors::All(mc::BELT));
  // Slats across the belt.
  for (float x = x0 + 0.3f; x < x1; x += 0.6f) {
    // Slats begin 0.3 in and repeat every 0.6, so a belt from 0 to 3 gets them at 0.3, 0.9, 1.5,
    // 2.1 and 2.7. They rise 0.006 above the belt.
    AppendBox(mesh, place * Place({x, topY + 0.002f, 0}), {0.05f, 0.008f, halfWidth * 2.0f - 0.06f},
              BoxColors::All(mc::BELT * 1.5f));
  }
  for (float side : {-1.0f, 1.0f}) {
    // The rail spans topY - 0.21 to topY + 0.05, so it forms a low lip beside the belt and
    // overlaps the legs, which end at topY - 0.2.
    AppendBox(mesh, place * Place({center, topY - 0.08f, side * (halfWidth + 0.05f)}), {length, 0.26f, 0.1f},
              BoxColors::All(mc::BELT_FRAME));
    for (float x = x0 + 0.3f; x < x1; x += 1.6f) {
      AppendBox(mesh, place * Place({x, (topY - 0.2f) * 0.5f, side * (halfWidth + 0.05f)}),
                {0.1f, topY - 0.2f, 0.1f}, BoxColors::All(mc::METAL));
    }
  }
  // Rounded end cap by the path.
  AppendCylinder(mesh, place * Place({x0, topY - 0.16f, -halfWidth - 0.1f}, {90, 0, 0}), 0.13f,
                 halfWidth * 2.0f + 0.2f, 8, mc::BELT_FRAME);
}

}  // namespace vel::models
