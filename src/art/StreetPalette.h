#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace vel {

// The colours the street's kinds of things are told apart by: cars, pickups,
// water and grass. Besides the ordinary palette there is a colour-blind-safe
// one, in which each kind keeps a lightness band of its own (water darkest,
// then the asphalt and grass, the cars, and the pickups lightest), so the
// kinds stay apart from each other and from the ground they cross whichever
// colours an eye cannot tell; their shapes (bodies, coin, bolt, drone,
// ripples, mown stripes) stay as they are.
struct StreetColours {
  std::array<glm::vec3, 4> cars;  // hatchback, sports car, van, taxi
  glm::vec3 coin, coinRim, coinStar;
  glm::vec3 power, powerCore;
  glm::vec3 water, waterLight;
  glm::vec3 grass, grassDark;
};

// One kind of thing on the street and the colours that carry it. A rimmed
// kind is told by the bands drawn around it: it stands apart from a ground
// where one of its bands does.
struct StreetKind {
  std::string name;
  std::vector<glm::vec3> colours;
  bool rimmed = false;
};

class StreetPalette {
 public:
  static const StreetColours& Ordinary();
  static const StreetColours& ColourSafe();
  // What the street's models are built from now.
  static const StreetColours& Current() { return colourSafeInUse ? ColourSafe() : Ordinary(); }
  // The colours each kind is recognised by, as the player sees it from above:
  // the things on the street and the grounds they cross.
  static std::vector<StreetKind> Kinds(const StreetColours& colours);

  // --colour-safe holds it on for a run; otherwise the player's saved switch.
  static bool Wanted();
  // Builds the street's models again when the wanted palette is not the one in
  // use; what shows them takes it on the next frame drawn.
  static void Follow();

  static inline bool colourSafeForThisRun = false;

 private:
  static inline bool colourSafeInUse = false;
};

}  // namespace vel
