/*
 * Builds the meshes of the parcels, take-away food and dogs, and assembles one scene object per
 * variant of the requested kind. Each builder appends coloured primitives to a mesh in local
 * space, standing on about y = 0. The tables near the end pair the builders with mesh names;
 * BuildDeliveryItem walks the table for the kind, hands name and builder to SharedMesh and hangs
 * the results under one pivot. A new variant therefore needs a builder and a table row, and a new
 * kind also a case in VariantsOf.
 */
#include "art/models/DeliveryItemModels.h"

#include <array>
#include <span>
#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

// --- Parcels -----------------------------------------------------------------

// A taped box: tape across the top and down two sides, and a label on the front and back.
void AppendParcel(Mesh& mesh, glm::vec3 size, glm::vec3 color, glm::vec3 tape, bool tapeAlongX) {
  AppendBox(mesh, Place({0, size.y * 0.5f, 0}), size, BoxColors::TopAndSides(color * 1.04f, color));
  // The tape's thickness also sets how far the band and drops stand out, which keeps their faces
  // off the box's own. With tapeAlongX and a width of 0.9, the band is 0.912 long and overhangs
  // each side by 0.006, covering half the thickness of the drops beneath its ends.
  const float t = 0.012f;
  const glm::vec3 band = tapeAlongX ? glm::vec3(size.x + t, t, 0.14f) : glm::vec3(0.14f, t, size.z + t);
  AppendBox(mesh, Place({0, size.y + t * 0.5f, 0}), band, BoxColors::All(tape));
  const glm::vec3 drop = tapeAlongX ? glm::vec3(t, size.y * 0.4f, 0.14f) : glm::vec3(0.14f, size.y * 0.4f, t);
  for (float s : {-1.0f, 1.0f}) {
    // The drops hang from the top edge: centred at 0.8 of the height and 0.4 of it tall, they
    // cover 0.6 to 1.0.
    const glm::vec3 at = tapeAlongX ? glm::vec3(s * (size.x + t) * 0.5f, size.y * 0.8f, 0)
                                    : glm::vec3(0, size.y * 0.8f, s * (size.z + t) * 0.5f);
    AppendBox(mesh, Place(at), drop, BoxColors::All(tape));
    // The label spans 0.28 to 0.52 of the height, so it ends below the drop even when the tape
    // runs along z and both lie on the same face.
    AppendBox(mesh, Place({size.x * 0.18f, size.y * 0.4f, s * (size.z * 0.5f + t * 0.5f)}),
              {size.x * 0.32f, size.y * 0.24f, t}, BoxColors::All(mc::FLOWER_WHITE));
  }
}

void BuildParcelCardboard(Mesh& mesh) {
  AppendParcel(mesh, {0.9f, 0.66f, 0.74f}, mc::CARDBOARD, mc::TAPE, true);
}
void BuildParcelTall(Mesh& mesh) {
  AppendParcel(mesh, {0.62f, 0.95f, 0.62f}, mc::CARDBOARD_DARK, mc::TAPE, false);
}
void BuildParcelFlat(Mesh& mesh) {
  AppendParcel(mesh, {1.0f, 0.38f, 0.78f}, mc::PARCEL_BLUE, mc::FLOWER_WHITE, false);
}

// A pink gift box with a yellow ribbon crossing over the lid and a bow on top.
void BuildParcelGift(Mesh& mesh) {
  const glm::vec3 size(0.68f, 0.62f, 0.68f);
  AppendBox(mesh, Place({0, size.y * 0.5f, 0}), size, BoxColors::All(mc::PARCEL_PINK));
  AppendBox(mesh, Place({0, size.y - 0.04f, 0}), {size.x + 0.04f, 0.1f, size.z + 0.04f},
            BoxColors::All(mc::PARCEL_PINK * 0.92f));
  // Both ribbon bands are full-height slabs through the box. They stand 0.01 outside the lid at
  // the sides, and their top at 0.635 clears the lid's 0.63; a bigger lid needs bigger bands or it
  // hides them.
  AppendBox(mesh, Place({0, size.y * 0.5f + 0.005f, 0}), {size.x + 0.06f, size.y + 0.02f, 0.1f},
            BoxColors::All(mc::FLOWER_YELLOW));
  AppendBox(mesh, Place({0, size.y * 0.5f + 0.005f, 0}), {0.1f, size.y + 0.02f, size.z + 0.06f},
            BoxColors::All(mc::FLOWER_YELLOW));
  for (float s : {-1.0f, 1.0f}) {
    AppendSphere(mesh, Place({s * 0.1f, size.y + 0.07f, 0}, {0, 0, s * 30.0f}, {0.12f, 0.07f, 0.07f}), 0,
                 mc::FLOWER_YELLOW);
  }
}

// --- Fast food ---------------------------------------------------------------

// A burger icon (bun, cheese, patty, bun) in the x-y plane, for logos.
void AppendBurgerLogo(Mesh& mesh, const glm::mat4& place, float depth) {
  // The layers stack without gaps: bun up to -0.045, patty to -0.005, cheese to 0.015, where the
  // dome starts. Changing one height means moving the layers above it.
  AppendBox(mesh, place * Place({0, -0.07f, 0}), {0.2f, 0.05f, depth}, BoxColors::All(mc::BUN));
  AppendBox(mesh, place * Place({0, -0.025f, 0}), {0.22f, 0.04f, depth}, BoxColors::All(mc::PATTY));
  AppendBox(mesh, place * Place({0, 0.005f, 0}), {0.23f, 0.02f, depth}, BoxColors::All(mc::CHEESE));
  const std::array<glm::vec2, 4> dome{{{-0.11f, 0.0f}, {0.11f, 0.0f}, {0.07f, 0.07f}, {-0.07f, 0.07f}}};
  AppendExtrusion(mesh, place * Place({0, 0.015f, 0}), dome, depth, mc::BUN, mc::BUN);
}

// A paper take-away bag with a folded top and a red burger badge on both faces.
void BuildBagPaper(Mesh& mesh) {
  AppendFrustum(mesh, Place({}), {0.56f, 0.38f}, {0.52f, 0.34f}, 0.7f, mc::PAPER_BAG);
  AppendBox(mesh, Place({0, 0.74f, 0}), {0.5f, 0.08f, 0.06f}, BoxColors::All(mc::PAPER_BAG * 0.9f));
  for (float s : {-1.0f, 1.0f}) {
    // Half of the bag's 0.38 base depth. The walls taper inwards, so at badge height this lies
    // about 0.01 outside the paper and the badge is not swallowed.
    const float z = s * 0.19f;
    AppendCylinder(mesh, Place({0, 0.36f, z - 0.01f}, {90, 0, 0}), 0.16f, 0.02f, 12, mc::BAG_RED);
    AppendBurgerLogo(mesh, Place({0, 0.38f, z + s * 0.015f}), 0.012f);
  }
}

// A white carrier bag with red stripes and handles, a drink poking out of the top.
void BuildBagCarrier(Mesh& mesh) {
  AppendBox(mesh, Place({0, 0.3f, 0}), {0.6f, 0.6f, 0.32f}, BoxColors::All(mc::BAG_WHITE));
  for (float y : {0.12f, 0.48f}) {
    AppendBox(mesh, Place({0, y, 0}), {0.61f, 0.07f, 0.33f}, BoxColors::All(mc::BAG_RED));
  }
  for (float x : {-0.16f, 0.16f}) {
    AppendBox(mesh, Place({x, 0.66f, 0}), {0.04f, 0.12f, 0.33f}, BoxColors::All(mc::BAG_RED));
  }
  AppendBox(mesh, Place({0, 0.73f, -0.15f}), {0.36f, 0.04f, 0.04f}, BoxColors::All(mc::BAG_RED));
  AppendBox(mesh, Place({0, 0.73f, 0.15f}), {0.36f, 0.04f, 0.04f}, BoxColors::All(mc::BAG_RED));
  // The cup, its lid and the straw.
  AppendFrustum(mesh, Place({0.14f, 0.45f, 0}), {0.16f, 0.16f}, {0.2f, 0.2f}, 0.35f, mc::FLOWER_YELLOW);
  AppendBox(mesh, Place({0.14f, 0.81f, 0}), {0.21f, 0.03f, 0.21f}, BoxColors::All(mc::BAG_WHITE));
  AppendBox(mesh, Place({0.17f, 0.87f, 0}, {0, 0, -12}), {0.03f, 0.12f, 0.03f}, BoxColors::All(mc::BAG_RED));
}

// Three pizza boxes, slightly askew, with a tomato-red slice on the lid.
void BuildPizzaStack(Mesh& mesh) {
  constexpr std::array<float, 3> turn{0.0f, 7.0f, -5.0f};
  for (int i = 0; i < 3; ++i) {
    const float y = 0.13f * static_cast<float>(i);
    // Boxes are 0.12 thick on a pitch of 0.13, so the top one spans 0.26 to 0.38 and a gap of 0.01
    // separates neighbours.
    AppendBox(mesh, Place({0, y + 0.06f, 0}, {0, turn[i], 0}), {0.68f, 0.12f, 0.68f},
              BoxColors::TopAndSides(mc::BAG_WHITE, mc::CARDBOARD));
  }
  const std::array<glm::vec2, 3> slice{{{-0.16f, -0.12f}, {0.16f, -0.12f}, {0.0f, 0.18f}}};
  // The -90 about x lays the slice flat with its tip towards -z, so its wide edge lands at z =
  // 0.12, where the crust bar goes. The -5 repeats the top box's turn, so change them together.
  AppendExtrusion(mesh, Place({0, 0.4f, 0}, {-90, -5, 0}), slice, 0.02f, mc::BAG_RED, mc::CHEESE);
  AppendBox(mesh, Place({0, 0.404f, 0.12f}, {0, -5, 0}), {0.36f, 0.012f, 0.05f}, BoxColors::All(mc::BUN));
}

// --- Dogs --------------------------------------------------------------------

struct Coat {
  // The patch colour covers the chest, paws and snout; the ear colour is also used for the spots.
  glm::vec3 body, ears, patch;
};

// A small dog looking towards -x: body, head with snout, floppy ears, four legs, a tail.
void AppendDog(Mesh& mesh, const Coat& coat, bool spots) {
  // Scaling through the root grows the dog about y = 0, so the paws, modelled down to 0, stay on
  // the ground.
  const glm::mat4 root = Place({0.03f, 0, 0}, {}, glm::vec3(1.08f));
  AppendSphere(mesh, root * Place({0.04f, 0.38f, 0}, {}, {0.3f, 0.17f, 0.16f}), 1, coat.body);
  AppendSphere(mesh, root * Place({-0.06f, 0.35f, 0}, {}, {0.16f, 0.13f, 0.13f}), 1, coat.patch);
  for (float x : {-0.16f, 0.2f}) {
    for (float z : {-0.08f, 0.08f}) {
      AppendBox(mesh, root * Place({x, 0.13f, z}), {0.08f, 0.26f, 0.08f}, BoxColors::All(coat.body));
      AppendBox(mesh, root * Place({x - 0.015f, 0.025f, z}), {0.1f, 0.05f, 0.09f},
                BoxColors::All(coat.patch));
    }
  }
  // Head, snout, nose, eyes, tongue.
  const glm::vec3 head(-0.27f, 0.58f, 0);
  AppendSphere(mesh, root * Place(head, {}, {0.14f, 0.13f, 0.13f}), 1, coat.body);
  AppendBox(mesh, root * Place(head + glm::vec3(-0.14f, -0.04f, 0)), {0.14f, 0.1f, 0.12f},
            BoxColors::All(coat.patch));
  AppendBox(mesh, root * Place(head + glm::vec3(-0.215f, -0.015f, 0)), {0.04f, 0.05f, 0.06f},
            BoxColors::All(mc::DOG_NOSE));
  AppendBox(mesh, root * Place(head + glm::vec3(-0.16f, -0.1f, 0.02f)), {0.05f, 0.03f, 0.04f},
            BoxColors::All(mc::DOG_TONGUE));
  for (float z : {-0.06f, 0.06f}) {
    AppendBox(mesh, root * Place(head + glm::vec3(-0.115f, 0.04f, z)), {0.03f, 0.04f, 0.03f},
              BoxColors::All(mc::EYE));
    // The eyes' z is reused: 0.06 * 2.1 puts an ear at 0.126, just within the head's 0.13 radius,
    // and the tilt flips with the side.
    AppendBox(mesh, root * Place(head + glm::vec3(0.02f, 0.02f, z * 2.1f), {z > 0 ? 15.0f : -15.0f, 0, 0}),
              {0.08f, 0.18f, 0.03f}, BoxColors::All(coat.ears));
  }
  AppendBox(mesh, root * Place({0.34f, 0.5f, 0}, {0, 0, -40}), {0.05f, 0.2f, 0.05f},
            BoxColors::All(coat.body));
  if (spots) {
    const std::array<glm::vec3, 4> at{
        {{0.12f, 0.5f, 0.09f}, {-0.05f, 0.46f, -0.12f}, {0.2f, 0.4f, -0.1f}, {-0.02f, 0.53f, 0.04f}}};
    // Each centre lies inside the body ellipsoid, so only a cap shows. The first gives
    // (0.08/0.3)^2 + (0.12/0.17)^2 + (0.09/0.16)^2, about 0.89, where 1 is the surface.
    for (const glm::vec3& p : at) AppendSphere(mesh, root * Place(p, {}, glm::vec3(0.06f)), 0, coat.ears);
  }
}

void BuildDogBrown(Mesh& mesh) {
  AppendDog(mesh, {mc::DOG_BROWN, mc::DOG_BROWN * 0.7f, mc::DOG_GOLDEN}, false);
}
void BuildDogGolden(Mesh& mesh) {
  AppendDog(mesh, {mc::DOG_GOLDEN, mc::DOG_BROWN, mc::DOG_GOLDEN * 1.04f}, false);
}
void BuildDogSpotted(Mesh& mesh) { AppendDog(mesh, {mc::DOG_WHITE, mc::DOG_BLACK, mc::DOG_WHITE}, true); }
void BuildDogBlack(Mesh& mesh) { AppendDog(mesh, {mc::DOG_BLACK, mc::DOG_BLACK, mc::DOG_WHITE}, false); }

struct Variant {
  // Names both the shared mesh and the variant's scene object.
  const char* meshName;
  void (*build)(Mesh&);
};

// Row order becomes the order of DeliveryItemModel::variants, so reordering rows changes what an
// index means.
constexpr std::array<Variant, 4> PARCELS{{{"parcel_cardboard", &BuildParcelCardboard},
                                          {"parcel_tall", &BuildParcelTall},
                                          {"parcel_flat_blue", &BuildParcelFlat},
                                          {"parcel_gift", &BuildParcelGift}}};
constexpr std::array<Variant, 3> FAST_FOOD{{{"food_paper_bag", &BuildBagPaper},
                                            {"food_carrier_bag", &BuildBagCarrier},
                                            {"food_pizza_stack", &BuildPizzaStack}}};
constexpr std::array<Variant, 4> DOGS{{{"dog_brown", &BuildDogBrown},
                                       {"dog_golden", &BuildDogGolden},
                                       {"dog_spotted", &BuildDogSpotted},
                                       {"dog_black", &BuildDogBlack}}};

// The spans point at constexpr arrays with static storage, so they stay valid after the return.
// Their lengths differ, 3 for food and 4 for the others, so callers must take the size from the
// span.
std::span<const Variant> VariantsOf(INGAME_OBJECT kind) {
  switch (kind) {
    case INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD:
      return FAST_FOOD;
    case INGAME_OBJECT::DELIVERY_ITEM_DOGS:
      return DOGS;
    case INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES:
    default:
      return PARCELS;
  }
}

}  // namespace

DeliveryItemModel BuildDeliveryItem(INGAME_OBJECT kind, Transform* parent) {
  DeliveryItemModel model;
  model.root = &AddPivot(std::string(Name(kind)), parent);
  for (const Variant& variant : VariantsOf(kind)) {
    model.variants.push_back(&AddMeshObject(variant.meshName, &model.root->transform,
                                            SharedMesh(variant.meshName, variant.build)));
  }
  return model;
}

}  // namespace vel::models
