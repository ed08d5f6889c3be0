#include "art/models/VehicleModels.h"

#include <map>
#include <string>

#include "art/ModelColors.h"
#include "art/Primitives.h"
#include "art/StreetPalette.h"
#include "art/models/ModelParts.h"

namespace vel::models {

namespace {

namespace mc = model_colors;

// Twelve sides put a corner straight down, so the car rests exactly on y = 0.
constexpr int WHEEL_SIDES = 12;

// Four wheels with hubs; the axles at x = ±axleX, tyres flush with the body's sides.
void AddWheels(Mesh& mesh, float axleX, float radius, float halfTrack) {
  constexpr float width = 0.28f;
  for (float x : {-axleX, axleX}) {
    for (float side : {-1.0f, 1.0f}) {
      // The cylinder grows along +z once turned, so each starts at its lower-z face.
      const float start = side > 0 ? halfTrack - width : -halfTrack;
      AppendCylinder(mesh, Place({x, radius, start}, {90, 0, 0}), radius, width, WHEEL_SIDES, mc::TYRE);
      // The hub straddles the tyre's outer face and shows 0.02 beyond it on both sides. With a
      // half track of 0.74 it spans 0.72 to 0.76, which makes the hubs the widest part of the car.
      const float hubStart = side > 0 ? halfTrack - 0.02f : -halfTrack - 0.02f;
      AppendCylinder(mesh, Place({x, radius, hubStart}, {90, 0, 0}), radius * 0.5f, 0.04f, 6, mc::RIM);
    }
  }
}

// Bumpers, headlights at the front (+x) and tail lights at the back.
void AddLightsAndBumpers(Mesh& mesh, float halfLength, float halfWidth, float lightY, float bumperY) {
  const BoxColors bumper = BoxColors::All(mc::BUMPER);
  AppendBox(mesh, Place({halfLength, bumperY, 0}), {0.14f, 0.16f, halfWidth * 2.0f + 0.04f}, bumper);
  AppendBox(mesh, Place({-halfLength, bumperY, 0}), {0.14f, 0.16f, halfWidth * 2.0f + 0.04f}, bumper);
  // Lamps reach 0.04 past `halfLength` and bumpers 0.07, so the body has to end at ±halfLength or
  // the lamps float or vanish inside it.
  for (float z : {-halfWidth + 0.25f, halfWidth - 0.25f}) {
    AppendBox(mesh, Place({halfLength + 0.01f, lightY, z}), {0.06f, 0.14f, 0.3f},
              BoxColors::All(mc::HEADLIGHT));
    AppendBox(mesh, Place({-halfLength - 0.01f, lightY, z}), {0.06f, 0.12f, 0.26f},
              BoxColors::All(mc::TAILLIGHT));
  }
}

// A glass cabin with a body-coloured roof and door pillars: reads as windows from any side.
struct Cabin {
  // Callers fill this struct by position, so the order of the fields matters. X0 is the rear and
  // must be the smaller value, since lengths are taken as X1 - X0.
  float bottomX0, bottomX1;  // along x at the belt line
  float topX0, topX1;        // along x under the roof
  float beltY, roofY;
  float halfWidth;
};

// The glass is a single frustum whose top is shifted by the difference of the two centres, which
// gives front and rear their own slopes. For the hatchback the top moves back 0.15: the windscreen
// leans 0.4 and the rear only 0.1. `beltY` has to match the top of the body, or a gap opens under
// the glass.
void AddCabin(Mesh& mesh, const Cabin& cabin, glm::vec3 bodyColor) {
  const float bottomLength = cabin.bottomX1 - cabin.bottomX0;
  const float topLength = cabin.topX1 - cabin.topX0;
  const float bottomCenter = (cabin.bottomX0 + cabin.bottomX1) * 0.5f;
  const float topCenter = (cabin.topX0 + cabin.topX1) * 0.5f;
  const float height = cabin.roofY - cabin.beltY;
  const float topWidth = cabin.halfWidth * 2.0f - 0.16f;
  AppendFrustum(mesh, Place({bottomCenter, cabin.beltY, 0}), {bottomLength, cabin.halfWidth * 2.0f},
                {topLength, topWidth}, height, mc::CAR_WINDOW, {topCenter - bottomCenter, 0.0f});
  AppendBox(mesh, Place({topCenter, cabin.roofY + 0.04f, 0}), {topLength + 0.08f, 0.08f, topWidth + 0.06f},
            BoxColors::All(bodyColor));
  // The middle pillar stands where the cabin is widest, flush with the glass.
  const float pillarX = (bottomCenter + topCenter) * 0.5f;
  // Tapers at the same rate as the glass but is 0.02 wider, so it stands out by 0.01 on either
  // side over its full height.
  AppendFrustum(mesh, Place({pillarX, cabin.beltY, 0}), {0.12f, cabin.halfWidth * 2.0f + 0.02f},
                {0.12f, topWidth + 0.02f}, height, bodyColor);
}

void BuildHatchback(Mesh& mesh) {
  const glm::vec3 body = StreetPalette::Current().cars[0];
  constexpr float halfLength = 1.35f, halfWidth = 0.72f;
  AppendBox(mesh, Place({0, 0.5f, 0}), {halfLength * 2.0f, 0.5f, halfWidth * 2.0f},
            BoxColors::TopAndSides(body, body * 0.92f));
  AddCabin(mesh, {-1.3f, 0.5f, -1.2f, 0.1f, 0.75f, 1.3f, halfWidth}, body);
  AddWheels(mesh, 0.85f, 0.3f, halfWidth + 0.02f);
  AddLightsAndBumpers(mesh, halfLength, halfWidth, 0.6f, 0.32f);
}

void BuildSportsCar(Mesh& mesh) {
  const glm::vec3 body = StreetPalette::Current().cars[1];
  constexpr float halfLength = 1.55f, halfWidth = 0.75f;
  AppendBox(mesh, Place({-0.35f, 0.42f, 0}), {2.4f, 0.44f, halfWidth * 2.0f},
            BoxColors::TopAndSides(body, body * 0.9f));
  // Low nose sloping down to the front bumper.
  AppendBox(mesh, Place({1.2f, 0.31f, 0}), {0.7f, 0.22f, halfWidth * 2.0f}, BoxColors::All(body * 0.95f));
  AppendWedge(mesh, Place({1.2f, 0.42f, 0}), {0.7f, 0.22f, halfWidth * 2.0f}, body);
  AppendBox(mesh, Place({-0.35f, 0.645f, 0}), {2.4f, 0.012f, 0.22f}, BoxColors::All(mc::STRIPE_WHITE));
  AddCabin(mesh, {-0.8f, 0.45f, -0.55f, 0.05f, 0.64f, 1.0f, halfWidth - 0.05f}, body);
  // Rear spoiler.
  for (float z : {-0.5f, 0.5f})
    AppendBox(mesh, Place({-1.4f, 0.74f, z}), {0.08f, 0.2f, 0.08f}, BoxColors::All(mc::BUMPER));
  AppendBox(mesh, Place({-1.45f, 0.86f, 0}), {0.32f, 0.06f, halfWidth * 2.0f}, BoxColors::All(body));
  AddWheels(mesh, 1.0f, 0.3f, halfWidth + 0.02f);
  AddLightsAndBumpers(mesh, halfLength, halfWidth, 0.42f, 0.27f);
}

void BuildVan(Mesh& mesh) {
  const glm::vec3 body = StreetPalette::Current().cars[2];
  constexpr float halfLength = 1.7f, halfWidth = 0.8f;
  // Tall box behind the driver, short bonnet in front.
  AppendBox(mesh, Place({-0.35f, 1.05f, 0}), {2.7f, 1.6f, halfWidth * 2.0f},
            BoxColors::TopAndSides(body, body * 0.94f));
  AppendBox(mesh, Place({1.35f, 0.62f, 0}), {0.7f, 0.74f, halfWidth * 2.0f}, BoxColors::All(body * 0.96f));
  AppendWedge(mesh, Place({1.35f, 0.99f, 0}), {0.7f, 0.86f, halfWidth * 2.0f - 0.1f}, mc::CAR_WINDOW);
  // Side windows by the driver and a blue stripe along the load space.
  for (float side : {-1.0f, 1.0f}) {
    AppendBox(mesh, Place({0.65f, 1.35f, side * halfWidth}), {0.6f, 0.5f, 0.03f},
              BoxColors::All(mc::CAR_WINDOW));
    AppendBox(mesh, Place({-0.6f, 0.95f, side * halfWidth}), {2.0f, 0.16f, 0.03f},
              BoxColors::All(mc::DRONE_ACCENT));
  }
  AppendBox(mesh, Place({-halfLength - 0.01f, 1.05f, 0}), {0.03f, 1.4f, 0.04f}, BoxColors::All(mc::BUMPER));
  AddWheels(mesh, 1.1f, 0.33f, halfWidth + 0.02f);
  AddLightsAndBumpers(mesh, halfLength, halfWidth, 0.8f, 0.35f);
}

void BuildTaxi(Mesh& mesh) {
  const glm::vec3 body = StreetPalette::Current().cars[3];
  constexpr float halfLength = 1.55f, halfWidth = 0.73f;
  AppendBox(mesh, Place({0, 0.5f, 0}), {halfLength * 2.0f, 0.52f, halfWidth * 2.0f},
            BoxColors::TopAndSides(body, body * 0.93f));
  AddCabin(mesh, {-0.85f, 0.6f, -0.6f, 0.3f, 0.76f, 1.28f, halfWidth}, body);
  // Chequered band along both sides.
  for (int i = 0; i < 10; ++i) {
    const float x = -1.2f + 0.27f * static_cast<float>(i);
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec3 color = (i % 2 == 0) ? mc::CHECKER_DARK : mc::STRIPE_WHITE;
      AppendBox(mesh, Place({x, 0.62f, side * (halfWidth + 0.005f)}), {0.27f, 0.1f, 0.02f},
                BoxColors::All(color));
    }
  }
  // Roof sign.
  AppendBox(mesh, Place({-0.15f, 1.44f, 0}), {0.5f, 0.2f, 0.34f},
            BoxColors{mc::STRIPE_WHITE, mc::STRIPE_WHITE, body, mc::STRIPE_WHITE, mc::STRIPE_WHITE,
                      mc::STRIPE_WHITE});
  AddWheels(mesh, 0.95f, 0.3f, halfWidth + 0.02f);
  AddLightsAndBumpers(mesh, halfLength, halfWidth, 0.6f, 0.32f);
}

struct CarKind {
  const char* meshName;
  void (*build)(Mesh&);
};

// A kind without a case of its own falls through to the hatchback, so the result always has a name
// and a builder to call.
CarKind KindOf(INGAME_OBJECT kind) {
  switch (kind) {
    case INGAME_OBJECT::CAR_RED:
      return {"car_sports_red", &BuildSportsCar};
    case INGAME_OBJECT::CAR_WHITE:
      return {"car_van_white", &BuildVan};
    case INGAME_OBJECT::CAR_TAXI:
      return {"car_taxi", &BuildTaxi};
    case INGAME_OBJECT::CAR_GREEN:
    default:
      return {"car_hatchback_green", &BuildHatchback};
  }
}

std::shared_ptr<const Mesh> CarMesh(INGAME_OBJECT kind) {
  const CarKind car = KindOf(kind);
  return SharedMesh(car.meshName, car.build);
}

}  // namespace

SceneObject& BuildCar(INGAME_OBJECT kind, Transform* parent) {
  // The root takes its name from the requested kind, even where the mesh falls back to the
  // hatchback. The mesh hangs on a child, which leaves the root as a plain pivot to move.
  SceneObject& root = AddPivot(std::string(Name(kind)), parent);
  AddMeshObject("Body", &root.transform, CarMesh(kind));
  return root;
}

CarBounds GetCarBounds(INGAME_OBJECT kind) {
  // Every car of a pool growing in play asks; a kind's mesh never changes.
  static std::map<INGAME_OBJECT, CarBounds> measured;
  const auto known = measured.find(kind);
  if (known != measured.end()) return known->second;
  const MeshBounds bounds = BoundsOf(*CarMesh(kind));
  return measured[kind] = {bounds.Size(), bounds.Center()};
}

}  // namespace vel::models
