#pragma once
#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace vel {

// The single seeded random source of the program.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform in [0, 1].
  static float Value();
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // Integer in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // +1 or -1, an even chance each.
  static float Sign() { return Value() < 0.5f ? 1.0f : -1.0f; }
  static glm::vec3 InsideUnitSphere();

 private:
  static inline std::mt19937_64 engine{1};
};

}  // namespace vel
