#include "art/StreetPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/mat3x3.hpp>

#include "../platform/FrameFixture.h"
#include "art/models/VehicleModels.h"
#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"

namespace vel {
namespace {

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB; rows as written there.
struct Vision {
  const char* name;
  glm::mat3 rows;
};
const Vision VISIONS[] = {
    {"typical", glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, 1)},
    {"protanopia", glm::mat3(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f,
                             -0.048116f, 1.051998f)},
    {"deuteranopia", glm::mat3(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f,
                               0.042940f, 0.968881f)},
    {"tritanopia", glm::mat3(1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f,
                             0.691367f, 0.303900f)},
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// CIE L* (D65) of an sRGB colour as seen with the given vision.
float Lightness(glm::vec3 srgb, const Vision& vision) {
  const glm::vec3 linear(Linear(srgb.r), Linear(srgb.g), Linear(srgb.b));
  // glm is column-major: the transpose of the rows applies them as written.
  const glm::vec3 seen = glm::clamp(linear * vision.rows, glm::vec3(0.0f), glm::vec3(1.0f));
  const float y = 0.2126f * seen.r + 0.7152f * seen.g + 0.0722f * seen.b;
  const float f = y > 216.0f / 24389.0f ? std::cbrt(y) : (24389.0f / 27.0f * y + 16.0f) / 116.0f;
  return 116.0f * f - 16.0f;
}

// How far apart in lightness a thing stands from a ground: its closest
// colour to any of the ground's, or for a rimmed thing that of its band
// farthest from the ground.
float LightnessApart(const StreetKind& thing, const StreetKind& ground, const Vision& vision) {
  auto closestTo = [&](glm::vec3 colour) {
    float closest = 100.0f;
    for (glm::vec3 g : ground.colours)
      closest = std::min(closest, std::abs(Lightness(colour, vision) - Lightness(g, vision)));
    return closest;
  };
  float apart = thing.rimmed ? 0.0f : 100.0f;
  for (glm::vec3 colour : thing.colours)
    apart = thing.rimmed ? std::max(apart, closestTo(colour)) : std::min(apart, closestTo(colour));
  return apart;
}

const StreetKind& KindNamed(const std::vector<StreetKind>& kinds, const std::string& name) {
  const auto found =
      std::find_if(kinds.begin(), kinds.end(), [&](const StreetKind& k) { return k.name == name; });
  EXPECT_NE(kinds.end(), found) << name;
  return found != kinds.end() ? *found : kinds.front();
}

// What a player must tell apart: each thing from the ground it runs or lies
// on, the things from one another, and the water a step sinks into from the
// grounds beside it.
struct Pair {
  const char* thing;
  const char* ground;
};
constexpr Pair MUST_STAND_APART[] = {
    {"cars", "asphalt"},     {"pickups", "asphalt"}, {"cars", "pickups"},    {"courier", "asphalt"},
    {"courier", "pavement"}, {"courier", "grass"},   {"courier", "bridges"}, {"water", "asphalt"},
    {"water", "grass"},      {"water", "bridges"},   {"cars", "water"},      {"cars", "grass"},
    {"pickups", "water"},    {"pickups", "grass"},
};

float WorstPair(const StreetColours& colours) {
  const auto kinds = StreetPalette::Kinds(colours);
  float worst = 100.0f;
  for (const Vision& vision : VISIONS)
    for (const Pair& pair : MUST_STAND_APART)
      worst = std::min(worst,
                       LightnessApart(KindNamed(kinds, pair.thing), KindNamed(kinds, pair.ground), vision));
  return worst;
}

// In the colour-safe palette every such pair stays at least 20 L* apart, for
// typical vision and each of the three dichromacies. The ordinary palette,
// drawn for hue, does not.
TEST(StreetPaletteTest, EveryPairAPlayerTellsApartKeepsItsLightnessApartUnderEachSimulation) {
  const auto kinds = StreetPalette::Kinds(StreetPalette::ColourSafe());
  for (const Vision& vision : VISIONS) {
    for (const Pair& pair : MUST_STAND_APART) {
      EXPECT_GE(LightnessApart(KindNamed(kinds, pair.thing), KindNamed(kinds, pair.ground), vision), 20.0f)
          << pair.thing << " and " << pair.ground << " with " << vision.name;
    }
  }
  EXPECT_LT(WorstPair(StreetPalette::Ordinary()), 20.0f);
}

std::size_t VerticesOfColour(const Mesh& mesh, glm::vec3 colour) {
  return static_cast<std::size_t>(
      std::count_if(mesh.vertices.begin(), mesh.vertices.end(), [&](const Vertex& v) {
        return std::abs(v.color.r - colour.r) < 1e-4f && std::abs(v.color.g - colour.g) < 1e-4f &&
               std::abs(v.color.b - colour.b) < 1e-4f;
      }));
}

// A car already built takes the other palette the next time the street
// follows the wish, in place, and is marked for the renderer to upload again.
TEST(StreetPaletteTest, BuiltModelsChangeColourInPlaceWhenThePaletteChanges) {
  test::ResetEngineState();
  StreetPalette::Follow();
  SceneObject& car = models::BuildCar(INGAME_OBJECT::CAR_RED);
  const auto& mesh = *car.transform.Children().front()->Object().GetComponent<MeshRenderer>()->mesh;
  const glm::vec3 ordinary = StreetPalette::Ordinary().cars[1], safe = StreetPalette::ColourSafe().cars[1];
  ASSERT_GT(VerticesOfColour(mesh, ordinary), 0u);
  const std::uint64_t version = mesh.version;

  StreetPalette::colourSafeForThisRun = true;
  StreetPalette::Follow();
  EXPECT_EQ(0u, VerticesOfColour(mesh, ordinary));
  EXPECT_GT(VerticesOfColour(mesh, safe), 0u);
  EXPECT_GT(mesh.version, version);

  StreetPalette::colourSafeForThisRun = false;
  StreetPalette::Follow();
  EXPECT_GT(VerticesOfColour(mesh, ordinary), 0u);
  test::ResetEngineState();
}

}  // namespace
}  // namespace vel
