/*
 * Models street, park and river scenery by appending coloured primitives to a mesh the caller
 * supplies. Parts are laid out in local coordinates with `place` multiplied on the left, so one
 * matrix moves, turns or scales a whole prop, and many props can share a mesh. Nothing is kept
 * between calls, so props can be added in any order. Thin details such as windows, badges and hubs
 * stand slightly proud of the surface behind them, because faces in the same plane would flicker
 * against each other.
 */
#include "art/models/StreetProps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/ModelColors.h"
#include "art/Primitives.h"

namespace vel::models {

namespace mc = model_colors;

void AppendTree(Mesh& mesh, const glm::mat4& place, TreeShape shape) {
  switch (shape) {
    case TreeShape::ROUND:
      AppendFrustum(mesh, place, {0.26f, 0.26f}, {0.16f, 0.16f}, 1.1f, mc::TRUNK);
      AppendSphere(mesh, place * Place({0, 1.45f, 0}, {0, 20, 0}, glm::vec3(0.78f)), 1, mc::LEAVES);
      AppendSphere(mesh, place * Place({0.35f, 1.2f, 0.2f}, {}, glm::vec3(0.5f)), 1, mc::LEAVES_LIGHT);
      AppendSphere(mesh, place * Place({-0.3f, 1.85f, -0.15f}, {}, glm::vec3(0.45f)), 1, mc::LEAVES_LIGHT);
      break;
    case TreeShape::PINE:
      AppendFrustum(mesh, place, {0.22f, 0.22f}, {0.14f, 0.14f}, 0.6f, mc::TRUNK);
      // Each cone starts below the tip of the one under it (tips at 1.6, 2.05 and 2.5, the next
      // bases at 1.05 and 1.6), so no bare gap shows between the tiers. The 25 degree steps keep
      // the seven-sided edges from lining up.
      AppendCone(mesh, place * Place({0, 0.5f, 0}), 0.85f, 1.1f, 7, mc::PINE);
      AppendCone(mesh, place * Place({0, 1.05f, 0}, {0, 25, 0}), 0.68f, 1.0f, 7, mc::PINE * 1.08f);
      AppendCone(mesh, place * Place({0, 1.6f, 0}, {0, 50, 0}), 0.48f, 0.9f, 7, mc::PINE * 1.16f);
      break;
    case TreeShape::TALL:
      AppendFrustum(mesh, place, {0.2f, 0.2f}, {0.14f, 0.14f}, 0.9f, mc::TRUNK);
      AppendSphere(mesh, place * Place({0, 1.9f, 0}, {0, 10, 0}, {0.55f, 1.25f, 0.55f}), 1, mc::LEAVES_DARK);
      break;
  }
}

void AppendBush(Mesh& mesh, const glm::mat4& place, glm::vec3 color) {
  AppendSphere(mesh, place * Place({0, 0.32f, 0}, {}, {0.5f, 0.38f, 0.45f}), 1, color);
  AppendSphere(mesh, place * Place({0.32f, 0.24f, 0.1f}, {}, {0.32f, 0.26f, 0.3f}), 1, color * 1.08f);
  AppendSphere(mesh, place * Place({-0.3f, 0.22f, -0.08f}, {}, {0.3f, 0.24f, 0.3f}), 1, color * 0.94f);
}

void AppendBench(Mesh& mesh, const glm::mat4& place) {
  const BoxColors wood = BoxColors::TopAndSides(mc::WOOD, mc::WOOD_DARK);
  for (int i = 0; i < 3; ++i) {
    // Slats 0.11 deep at a pitch of 0.13 leave gaps of 0.02 between the boards.
    AppendBox(mesh, place * Place({0, 0.42f, -0.14f + 0.13f * static_cast<float>(i)}), {1.4f, 0.05f, 0.11f},
              wood);
  }
  for (int i = 0; i < 2; ++i) {
    AppendBox(mesh, place * Place({0, 0.62f + 0.16f * static_cast<float>(i), 0.2f}, {-12, 0, 0}),
              {1.4f, 0.1f, 0.04f}, wood);
  }
  for (float x : {-0.6f, 0.6f}) {
    // The front leg ends at 0.4, just inside the underside of the seat; the rear one runs on to
    // 0.9 to carry the backrest.
    AppendBox(mesh, place * Place({x, 0.2f, -0.1f}), {0.06f, 0.4f, 0.06f}, BoxColors::All(mc::METAL));
    AppendBox(mesh, place * Place({x, 0.45f, 0.18f}), {0.06f, 0.9f, 0.06f}, BoxColors::All(mc::METAL));
  }
}

void AppendLampPost(Mesh& mesh, const glm::mat4& place) {
  AppendCylinder(mesh, place, 0.14f, 0.2f, 6, mc::METAL);
  AppendCylinder(mesh, place, 0.06f, 2.4f, 6, mc::METAL);
  // A globe lamp: it reads as a light from the high camera too.
  AppendCylinder(mesh, place * Place({0, 2.36f, 0}), 0.12f, 0.08f, 6, mc::METAL);
  AppendSphere(mesh, place * Place({0, 2.62f, 0}, {}, glm::vec3(0.24f)), 1, mc::LAMP_GLOW);
}

void AppendFlowerBed(Mesh& mesh, const glm::mat4& place, glm::vec2 size, glm::vec3 flowerA,
                     glm::vec3 flowerB) {
  AppendBox(mesh, place * Place({0, 0.12f, 0}), {size.x, 0.24f, size.y},
            BoxColors::TopAndSides(mc::SOIL, mc::WOOD_DARK));
  // One plant per full 0.3 of bed, rounded down: a bed 2.0 long gets 6 columns. A side shorter
  // than 0.3 gives none, which leaves a plain box of soil.
  const int columns = static_cast<int>(size.x / 0.3f);
  const int rows = static_cast<int>(size.y / 0.3f);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      // Plants spread evenly between margins of 0.15, so the spacing stretches to fill the bed: 6
      // columns on 2.0 run from -0.85 to 0.85 in steps of 0.34. Holding the divisor at 1 or more
      // avoids 0 / 0 when there is a single column.
      const float x =
          -size.x * 0.5f + 0.15f + (size.x - 0.3f) * static_cast<float>(i) / std::max(1.0f, columns - 1.0f);
      const float z =
          -size.y * 0.5f + 0.15f + (size.y - 0.3f) * static_cast<float>(j) / std::max(1.0f, rows - 1.0f);
      // The parity of i + j alternates the two colours like a chessboard, so direct neighbours in
      // a row or column differ.
      const glm::vec3 color = ((i + j) % 2 == 0) ? flowerA : flowerB;
      // Stems span 0.24 to 0.40: they stand on the soil, whose top is at 0.24, and end inside the
      // blossom centred at 0.42. Raising the bed means raising both.
      AppendBox(mesh, place * Place({x, 0.32f, z}), {0.04f, 0.16f, 0.04f}, BoxColors::All(mc::LEAVES_DARK));
      AppendSphere(mesh,
                   place * Place({x, 0.42f, z}, {0, 30.0f * static_cast<float>(i + j), 0}, glm::vec3(0.09f)),
                   0, color);
    }
  }
}

void AppendHydrant(Mesh& mesh, const glm::mat4& place) {
  AppendCylinder(mesh, place, 0.14f, 0.06f, 8, mc::HYDRANT * 0.8f);
  AppendCylinder(mesh, place, 0.11f, 0.55f, 8, mc::HYDRANT);
  AppendCone(mesh, place * Place({0, 0.55f, 0}), 0.13f, 0.12f, 8, mc::HYDRANT * 0.85f);
  // One bar through the body makes both outlets: at 0.34 long it sticks out 0.06 on either side of
  // the 0.11 radius.
  AppendBox(mesh, place * Place({0, 0.38f, 0}), {0.34f, 0.08f, 0.08f}, BoxColors::All(mc::METAL_LIGHT));
}

void AppendBin(Mesh& mesh, const glm::mat4& place) {
  AppendCylinder(mesh, place, 0.22f, 0.7f, 8, mc::BIN_GREEN, mc::METAL);
  AppendCylinder(mesh, place * Place({0, 0.7f, 0}), 0.25f, 0.06f, 8, mc::BIN_GREEN * 0.8f);
}

void AppendPostBox(Mesh& mesh, const glm::mat4& place) {
  AppendCylinder(mesh, place, 0.24f, 1.0f, 10, mc::POST_RED);
  AppendCylinder(mesh, place * Place({0, 1.0f, 0}), 0.27f, 0.08f, 10, mc::POST_RED * 0.8f);
  AppendCone(mesh, place * Place({0, 1.08f, 0}), 0.24f, 0.14f, 10, mc::POST_RED);
  // The slot sits on the -z side, so that is the front of the box. Its outer face is at -0.25,
  // just beyond the 0.24 radius of the body.
  AppendBox(mesh, place * Place({0, 0.82f, -0.23f}), {0.24f, 0.04f, 0.04f}, BoxColors::All(mc::EYE));
}

void AppendPlanter(Mesh& mesh, const glm::mat4& place) {
  AppendFrustum(mesh, place, {0.7f, 0.7f}, {0.8f, 0.8f}, 0.45f, mc::WOOD);
  AppendSphere(mesh, place * Place({0, 0.65f, 0}, {}, {0.4f, 0.32f, 0.4f}), 1, mc::LEAVES);
  AppendSphere(mesh, place * Place({0.1f, 0.86f, 0.05f}, {}, glm::vec3(0.09f)), 0, mc::FLOWER_PINK);
  AppendSphere(mesh, place * Place({-0.15f, 0.8f, -0.12f}, {}, glm::vec3(0.08f)), 0, mc::FLOWER_YELLOW);
}

void AppendPicnicTable(Mesh& mesh, const glm::mat4& place) {
  const BoxColors wood = BoxColors::TopAndSides(mc::WOOD, mc::WOOD_DARK);
  AppendBox(mesh, place * Place({0, 0.72f, 0}), {1.3f, 0.06f, 0.7f}, wood);
  for (float z : {-0.55f, 0.55f}) AppendBox(mesh, place * Place({0, 0.42f, z}), {1.3f, 0.05f, 0.25f}, wood);
  for (float x : {-0.5f, 0.5f}) {
    // The posts end at 0.72, in the middle of the table top's thickness, so the joint stays
    // closed.
    AppendBox(mesh, place * Place({x, 0.36f, 0}), {0.07f, 0.72f, 0.07f}, wood);
    AppendBox(mesh, place * Place({x, 0.2f, 0}), {0.07f, 0.07f, 1.3f}, wood);
  }
}

void AppendHouse(Mesh& mesh, const glm::mat4& place, glm::vec3 size, glm::vec3 wall, glm::vec3 roof) {
  AppendBox(mesh, place * Place({0, size.y * 0.5f, 0}), size, BoxColors::TopAndSides(wall, wall * 0.94f));
  const float overhang = 0.2f;
  const float half = size.z * 0.5f + overhang;
  // Gable cross-section, with its base on top of the walls. The ridge rises by 0.45 of the house
  // depth, so a deeper house gets a taller roof: depth 3 gives 1.35.
  const std::array<glm::vec2, 3> gable{{{-half, 0.0f}, {half, 0.0f}, {0.0f, size.z * 0.45f}}};
  // The quarter turn about y lays the extrusion along x, and the added length makes the roof
  // overhang both end walls by 0.2.
  AppendExtrusion(mesh, place * Place({0, size.y, 0}, {0, 90, 0}), gable, size.x + overhang * 2.0f, roof,
                  roof * 0.85f);
  AppendBox(mesh, place * Place({0, 0.55f, -size.z * 0.5f - 0.02f}), {0.6f, 1.1f, 0.06f},
            BoxColors::All(mc::DOOR));
  // One window column per full 1.3 of width, centred in equal shares: a width of 4 gives 3 columns
  // at about -1.33, 0 and 1.33. Below 1.3 the loop does not run, so the division by `windows`
  // never sees zero.
  const int windows = static_cast<int>(size.x / 1.3f);
  for (int i = 0; i < windows; ++i) {
    const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(windows);
    for (float z : {-size.z * 0.5f - 0.02f, size.z * 0.5f + 0.02f}) {
      // Upper windows hang at a fixed distance below the eaves. At a height of 2.6 their lower
      // edge would be at 1.5, barely above the ground-floor windows that end at 1.4, so lower
      // houses go without them.
      if (size.y > 2.6f) {
        AppendBox(mesh, place * Place({x, size.y - 0.8f, z}), {0.55f, 0.6f, 0.05f},
                  BoxColors::All(mc::GLASS));
      }
      // Keeps ground-floor windows off the door: the half widths 0.3 and 0.275 add up to 0.575, so
      // beyond 0.6 they cannot touch. The back wall follows the same rule and so has the same
      // layout.
      if (std::abs(x) > 0.6f) {
        AppendBox(mesh, place * Place({x, 1.1f, z}), {0.55f, 0.6f, 0.05f}, BoxColors::All(mc::GLASS));
      }
    }
  }
}

void AppendLilyPads(Mesh& mesh, const glm::mat4& place) {
  constexpr std::array<glm::vec3, 4> pads{{{0, 0, 0}, {0.5f, 0, 0.3f}, {-0.35f, 0, 0.45f}, {0.2f, 0, -0.4f}}};
  for (std::size_t i = 0; i < pads.size(); ++i) {
    // Radii shrink from 0.3 to 0.18 in list order. A fifth and later pad would go on shrinking,
    // and the ninth would reach zero.
    const float r = 0.3f - 0.04f * static_cast<float>(i);
    AppendCylinder(mesh,
                   place * Place(pads[i] + glm::vec3(0, 0.005f, 0), {0, 40.0f * static_cast<float>(i), 0}), r,
                   0.03f, 7, mc::LILY * 0.85f, mc::LILY);
  }
  // The blossom belongs to the first pad, which lies at the origin; its base at 0.03 is sunk just
  // under the pad's top at 0.035.
  AppendCone(mesh, place * Place({0, 0.03f, 0}), 0.1f, 0.12f, 5, mc::FLOWER_PINK);
}

void AppendReeds(Mesh& mesh, const glm::mat4& place) {
  constexpr std::array<glm::vec3, 6> stems{{{0, 0, 0},
                                            {0.15f, 0, 0.1f},
                                            {-0.12f, 0, 0.14f},
                                            {0.08f, 0, -0.15f},
                                            {-0.18f, 0, -0.05f},
                                            {0.25f, 0, -0.05f}}};
  for (std::size_t i = 0; i < stems.size(); ++i) {
    // Heights cycle through 0.7, 0.82 and 0.94 while the lean alternates between two values, so
    // the combination repeats only after six stems.
    const float height = 0.7f + 0.12f * static_cast<float>(i % 3);
    const float lean = (i % 2 == 0) ? 6.0f : -7.0f;
    // This frame has its origin at the foot of the stem, so the lean pivots there, and parts
    // placed in it by height along the stem stay attached however far it leans.
    const glm::mat4 stem = place * Place(stems[i], {lean, 0, lean * 0.5f});
    AppendBox(mesh, stem * Place({0, height * 0.5f, 0}), {0.035f, height, 0.035f},
              BoxColors::All(mc::LEAVES_DARK));
    // Every second stem carries a seed head. It ends 0.02 below the tip, so a bit of the stem
    // shows above it.
    if (i % 2 == 0) {
      AppendBox(mesh, stem * Place({0, height - 0.12f, 0}), {0.07f, 0.2f, 0.07f},
                BoxColors::All(mc::WOOD_DARK));
    }
  }
}

void AppendRock(Mesh& mesh, const glm::mat4& place, float size) {
  // The centre is lifted by less than half the vertical scale, so the underside sinks below y = 0
  // and the rock looks embedded rather than balanced on the surface.
  AppendSphere(mesh, place * Place({0, size * 0.25f, 0}, {0, 30, 10}, {size, size * 0.6f, size * 0.8f}), 0,
               mc::ROCK);
}

void AppendRowingBoat(Mesh& mesh, const glm::mat4& place) {
  // Hull: narrower at the keel, a pointed bow at +x.
  AppendFrustum(mesh, place * Place({-0.1f, -0.12f, 0}), {1.2f, 0.5f}, {1.5f, 0.8f}, 0.3f, mc::WOOD);
  const std::array<glm::vec2, 3> bow{{{0.0f, -0.4f}, {0.45f, 0.0f}, {0.0f, 0.4f}}};
  // Turned to stand upright, the triangle continues the hull: its 0.8 wide base meets the hull's
  // top edge at x = 0.65, and its 0.3 thickness, centred at 0.03, covers the same -0.12 to 0.18 in
  // height.
  AppendExtrusion(mesh, place * Place({0.65f, 0.03f, 0}, {-90, 0, 0}), bow, 0.3f, mc::WOOD, mc::WOOD_DARK);
  // The hull is a solid shape, so this inset panel in the inside colour stands in for a hollow;
  // the seats and the oar rest on it.
  AppendBox(mesh, place * Place({-0.1f, 0.16f, 0}), {1.45f, 0.04f, 0.74f}, BoxColors::All(mc::CARGO_INSIDE));
  for (float x : {-0.45f, 0.25f}) {
    AppendBox(mesh, place * Place({x, 0.2f, 0}), {0.18f, 0.05f, 0.76f}, BoxColors::All(mc::WOOD_DARK));
  }
  AppendBox(mesh, place * Place({-0.1f, 0.22f, 0}, {0, 70, 0}), {1.2f, 0.03f, 0.05f},
            BoxColors::All(mc::WOOD_DARK));
}

void AppendDuck(Mesh& mesh, const glm::mat4& place) {
  // The duck looks towards -x, with head and beak on that side and the tail at +x; turn it through
  // `place`.
  AppendSphere(mesh, place * Place({0, 0.08f, 0}, {}, {0.2f, 0.12f, 0.14f}), 1, mc::FLOWER_WHITE);
  AppendSphere(mesh, place * Place({-0.14f, 0.24f, 0}, {}, glm::vec3(0.09f)), 1, mc::LEAVES_DARK);
  AppendBox(mesh, place * Place({-0.25f, 0.22f, 0}), {0.1f, 0.03f, 0.06f}, BoxColors::All(mc::TRUCK_CARGO));
  AppendBox(mesh, place * Place({0.2f, 0.14f, 0}, {0, 0, 30}), {0.1f, 0.05f, 0.1f},
            BoxColors::All(mc::FLOWER_WHITE));
}

void AppendDeliveryTruck(Mesh& mesh, const glm::mat4& place) {
  constexpr float halfWidth = 0.95f;
  // The box dimensions below derive from these: length 2.8, centre 0.6, height 1.6. The cab,
  // chassis and wheels use their own numbers and do not follow if these change.
  constexpr float cargoFront = -0.8f, cargoBack = 2.0f, floorY = 0.7f, roofY = 2.3f, wall = 0.06f;
  const float cargoLength = cargoBack - cargoFront;
  const float cargoCenter = (cargoBack + cargoFront) * 0.5f;
  const float cargoHeight = roofY - floorY;
  const glm::vec3 out = mc::TRUCK_CARGO, in = mc::CARGO_INSIDE;
  // Chassis and wheels.
  AppendBox(mesh, place * Place({0, 0.5f, 0}), {4.0f, 0.3f, halfWidth * 1.8f}, BoxColors::All(mc::BUMPER));
  for (float x : {-1.3f, 1.2f}) {
    for (float side : {-1.0f, 1.0f}) {
      // The turned cylinder grows towards +z, so both sides start at their lower z: 0.65 to 0.95
      // on one side, -0.95 to -0.65 on the other. Axle height equals the radius, which puts the
      // tyres on y = 0.
      const float start = side > 0 ? halfWidth - 0.3f : -halfWidth;
      AppendCylinder(mesh, place * Place({x, 0.38f, start}, {90, 0, 0}), 0.38f, 0.3f, 12, mc::TYRE);
      AppendCylinder(mesh,
                     place * Place({x, 0.38f, side > 0 ? halfWidth - 0.02f : -halfWidth - 0.02f}, {90, 0, 0}),
                     0.18f, 0.04f, 6, mc::RIM);
    }
  }
  // Cargo box, open at the back so the parcels can be seen going in.
  AppendBox(mesh, place * Place({cargoCenter, floorY, 0}), {cargoLength, 0.1f, halfWidth * 2.0f},
            BoxColors::TopAndSides(in, out));
  // The colours go +x, -x, +y, -y, +z, -z. Here only the underside, seen from within the box,
  // takes the inside colour.
  AppendBox(mesh, place * Place({cargoCenter, roofY, 0}), {cargoLength, 0.1f, halfWidth * 2.0f},
            BoxColors{out, out, out, in, out, out});
  for (float side : {-1.0f, 1.0f}) {
    // The inward face is -z on the +z wall and +z on the -z wall, hence the two orders.
    const BoxColors panel =
        side > 0 ? BoxColors{out, out, out, out, out, in} : BoxColors{out, out, out, out, in, out};
    // Shifting the centre in by half the thickness keeps the outer face exactly at `halfWidth`,
    // which the livery offsets build on.
    AppendBox(mesh,
              place * Place({cargoCenter, floorY + cargoHeight * 0.5f, side * (halfWidth - wall * 0.5f)}),
              {cargoLength, cargoHeight, wall}, panel);
    // Company livery: a white band with a blue parcel badge.
    AppendBox(mesh, place * Place({cargoCenter, 1.2f, side * (halfWidth + 0.005f)}),
              {cargoLength, 0.22f, 0.02f}, BoxColors::All(mc::STRIPE_WHITE));
    // Each livery layer reaches 0.01 further out than the one before (0.965, 0.975, 0.985), so the
    // badge covers the band and the tape covers the badge.
    AppendBox(mesh, place * Place({cargoCenter, 1.7f, side * (halfWidth + 0.01f)}), {0.6f, 0.5f, 0.03f},
              BoxColors::All(mc::TRUCK_CAB));
    AppendBox(mesh, place * Place({cargoCenter, 1.7f, side * (halfWidth + 0.02f)}), {0.08f, 0.5f, 0.03f},
              BoxColors::All(mc::TAPE));
    // Rear door swung open.
    const float swing = side > 0 ? -70.0f : 70.0f;
    // The right-hand matrix applies first: it shifts the door by half its width so that its edge
    // lies on the hinge, and then the swing turns it about that corner. At 70 degrees it reaches
    // about 0.32 behind the box and 0.89 out to the side.
    AppendBox(mesh,
              place * Place({cargoBack, floorY + cargoHeight * 0.5f, side * halfWidth}, {0, swing, 0}) *
                  Place({halfWidth * 0.5f, 0, 0}),
              {halfWidth, cargoHeight - 0.1f, 0.05f}, BoxColors::All(out * 0.95f));
  }
  AppendBox(mesh, place * Place({cargoFront + wall * 0.5f, floorY + cargoHeight * 0.5f, 0}),
            {wall, cargoHeight, halfWidth * 2.0f}, BoxColors{in, out, out, out, out, out});
  // Cab with windscreen, side windows, lights.
  AppendBox(mesh, place * Place({-1.4f, 1.05f, 0}), {1.1f, 1.1f, halfWidth * 1.9f},
            BoxColors::TopAndSides(mc::TRUCK_CAB, mc::TRUCK_CAB * 0.92f));
  // The top is shorter and shifted back by 0.12, so the windscreen slopes by 0.27 while the rear
  // glass stays almost upright, close to the cargo box.
  AppendFrustum(mesh, place * Place({-1.35f, 1.6f, 0}), {1.0f, halfWidth * 1.9f}, {0.7f, halfWidth * 1.7f},
                0.5f, mc::GLASS, {0.12f, 0.0f});
  AppendBox(mesh, place * Place({-1.28f, 2.12f, 0}), {0.74f, 0.06f, halfWidth * 1.74f},
            BoxColors::All(mc::TRUCK_CAB));
  for (float z : {-0.6f, 0.6f}) {
    AppendBox(mesh, place * Place({-1.96f, 0.8f, z}), {0.04f, 0.16f, 0.3f}, BoxColors::All(mc::HEADLIGHT));
  }
  AppendBox(mesh, place * Place({-2.0f, 0.45f, 0}), {0.14f, 0.2f, halfWidth * 2.0f},
            BoxColors::All(mc::BUMPER));
}

}  // namespace vel::models
