#include "platform/WorldMatrixCache.h"

#include <cmath>

#include "platform/Transform.h"

namespace vel {

namespace {
constexpr std::size_t FIRST_SIZE = 256;

// Objects are aligned in memory; a multiplicative hash spreads their low bits.
std::size_t SlotOf(const Transform* key, std::size_t mask) {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// The Frobenius norm bounds the spectral norm from above.
float Stretch(const glm::mat4& m) {
  float sum = 0;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) sum += m[c][r] * m[c][r];
  }
  return std::sqrt(sum);
}
}  // namespace

void WorldMatrixCache::Clear() {
  // Stamps tell this round's entries from old ones, so clearing touches nothing.
  if (++stamp == 0) {
    for (Slot& slot : slots) slot.stamp = 0;
    stamp = 1;
  }
  used = 0;
  last = nullptr;
}

void WorldMatrixCache::Grow() {
  std::vector<Slot> old = std::move(slots);
  slots.assign(old.empty() ? FIRST_SIZE : old.size() * 2, Slot{});
  used = 0;
  last = nullptr;
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.stamp != stamp) continue;
    std::size_t i = SlotOf(slot.key, mask);
    while (slots[i].stamp == stamp) i = (i + 1) & mask;
    slots[i] = slot;
    ++used;
  }
}

const WorldMatrixCache::Frame& WorldMatrixCache::Get(const Transform& transform) {
  if (last && last->key == &transform) return last->frame;
  if (!slots.empty()) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = SlotOf(&transform, mask); slots[i].stamp == stamp; i = (i + 1) & mask) {
      if (slots[i].key == &transform) return (last = &slots[i])->frame;
    }
  }
  // The parent's entry comes first; it may grow the table, so the slot is looked for after.
  glm::mat4 world = transform.LocalMatrix();
  if (const Transform* parent = transform.Parent()) world = Get(*parent).world * world;
  if ((used + 1) * 2 > slots.size()) Grow();
  const std::size_t mask = slots.size() - 1;
  std::size_t i = SlotOf(&transform, mask);
  while (slots[i].stamp == stamp) i = (i + 1) & mask;
  Slot& slot = slots[i];
  slot.key = &transform;
  slot.stamp = stamp;
  slot.frame = {world, Stretch(world)};
  ++used;
  return (last = &slot)->frame;
}

}  // namespace vel
