#pragma once
#include <cstddef>

namespace vel {

// The position of the first entry whose id is id, or -1: the managers keep
// their records in lists set up by the scene and look them up by id.
template <class List, class Id>
int IndexById(const List& entries, Id id) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vel
