#pragma once
#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace vel {

// Where the random source stands: its seed and how many numbers it has drawn
// since. Small enough to keep with a replay, and enough to come back to.
struct RandomState {
  std::uint64_t seed = 1;
  std::uint64_t draws = 0;
  bool operator==(const RandomState&) const = default;
};

// The generator with a count of its draws; the distributions see the same numbers.
struct CountingRandomEngine {
  using result_type = std::mt19937_64::result_type;
  static constexpr result_type min() { return std::mt19937_64::min(); }
  static constexpr result_type max() { return std::mt19937_64::max(); }
  result_type operator()() {
    ++draws;
    return generator();
  }
  std::mt19937_64 generator{1};
  std::uint64_t seed = 1;
  std::uint64_t draws = 0;
};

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

  static RandomState State() { return {engine.seed, engine.draws}; }
  // Seeds and skips ahead: the numbers that follow are those that followed state.
  static void Restore(const RandomState& state);

 private:
  static inline CountingRandomEngine engine;
};

}  // namespace vel
