/*
 * Draws floats, integers and points from one shared engine, whose seed and draw count suffice to
 * rebuild its place in the sequence.
 */
#include "platform/Random.h"

#include <glm/geometric.hpp>

namespace vel {

void Random::Seed(std::uint64_t seed) {
  engine.generator.seed(seed);
  engine.seed = seed;
  engine.draws = 0;
}

void Random::Restore(const RandomState& state) {
  Seed(state.seed);
  // Discarding bypasses the counter, which Seed left at zero, so draws is set by hand.
  engine.generator.discard(state.draws);
  engine.draws = state.draws;
}

float Random::Value() {
  // The distribution excludes its upper bound; the float just above 1 lets 1 through.
  return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(engine);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

glm::vec3 Random::InsideUnitSphere() {
  while (true) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace vel
