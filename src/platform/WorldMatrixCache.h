#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

namespace vel {

class Transform;

// World matrices of transforms, each worked out once between two Clear calls,
// so that the many objects sharing a parent chain pay for it once. The
// matrices are the same as Transform::LocalToWorld gives, bit for bit. Valid
// only while no transform changes; grows with use and then allocates nothing.
class WorldMatrixCache {
 public:
  struct Frame {
    glm::mat4 world{1.0f};
    float stretch = 0;  // at least the most the linear part lengthens any vector
  };

  // Forgets every entry.
  void Clear();
  // Stays valid until the next call.
  const Frame& Get(const Transform& transform);

 private:
  struct Slot {
    const Transform* key = nullptr;
    std::uint32_t stamp = 0;
    Frame frame;
  };
  void Grow();

  std::vector<Slot> slots;
  std::size_t used = 0;
  std::uint32_t stamp = 1;
  Slot* last = nullptr;  // siblings usually come one after another
};

}  // namespace vel
