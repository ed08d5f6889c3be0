#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vel {

// A set of pool members in one dense array with an open-addressing index, so
// that adding, removing and membership cost O(1) and, once the set has reached
// its largest size, never touch the heap. Enumeration order is the array order.
template <class T>
class IdleSet {
 public:
  std::size_t Size() const { return items.size(); }
  bool Empty() const { return items.empty(); }
  const std::vector<T>& Items() const { return items; }

  bool Contains(const T& value) const { return Find(value) != NOT_FOUND; }

  // Room for count members, so that holding that many touches the heap no more.
  void Reserve(std::size_t count) {
    if (count > items.capacity()) items.reserve(std::max(count, items.capacity() * 2));
    std::size_t size = slots.empty() ? 16 : slots.size();
    while ((count + 1) * 2 > size) size *= 2;
    if (size != slots.size()) Rehash(size);
  }

  // False when the value is already held.
  bool Insert(const T& value) {
    if (Contains(value)) return false;
    if ((items.size() + 1) * 2 > slots.size()) Rehash(slots.empty() ? 16 : slots.size() * 2);
    items.push_back(value);
    Place(static_cast<std::uint32_t>(items.size() - 1));
    return true;
  }

  // Removes and returns the first member; the set must not be empty.
  T TakeFirst() {
    T first = items.front();
    Erase(first);
    return first;
  }

  bool Erase(const T& value) {
    const std::size_t slot = Find(value);
    if (slot == NOT_FOUND) return false;
    const std::uint32_t index = slots[slot];
    RemoveSlot(slot);
    const std::uint32_t last = static_cast<std::uint32_t>(items.size() - 1);
    if (index != last) {
      // The last member moves into the freed place; its slot must follow it.
      slots[Find(items[last])] = index;
      items[index] = items[last];
    }
    items.pop_back();
    return true;
  }

 private:
  static constexpr std::size_t NOT_FOUND = static_cast<std::size_t>(-1);
  static constexpr std::uint32_t EMPTY = 0xffffffffu;

  std::size_t Home(const T& value) const {
    // Fibonacci hashing spreads pointer hashes, whose low bits are all zero.
    const std::uint64_t h = static_cast<std::uint64_t>(std::hash<T>{}(value)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & (slots.size() - 1);
  }

  std::size_t Find(const T& value) const {
    if (slots.empty()) return NOT_FOUND;
    for (std::size_t s = Home(value);; s = (s + 1) & (slots.size() - 1)) {
      if (slots[s] == EMPTY) return NOT_FOUND;
      if (items[slots[s]] == value) return s;
    }
  }

  void Place(std::uint32_t index) {
    std::size_t s = Home(items[index]);
    while (slots[s] != EMPTY) s = (s + 1) & (slots.size() - 1);
    slots[s] = index;
  }

  // Backward-shift deletion keeps every probe chain unbroken without tombstones.
  void RemoveSlot(std::size_t hole) {
    const std::size_t mask = slots.size() - 1;
    slots[hole] = EMPTY;
    for (std::size_t s = (hole + 1) & mask; slots[s] != EMPTY; s = (s + 1) & mask) {
      const std::size_t home = Home(items[slots[s]]);
      // Move the entry back when its home does not lie cyclically in (hole, s].
      const bool homeInRange = hole <= s ? (home > hole && home <= s) : (home > hole || home <= s);
      if (homeInRange) continue;
      slots[hole] = slots[s];
      slots[s] = EMPTY;
      hole = s;
    }
  }

  void Rehash(std::size_t size) {
    slots.assign(size, EMPTY);
    for (std::uint32_t i = 0; i < items.size(); ++i) Place(i);
  }

  std::vector<T> items;
  std::vector<std::uint32_t> slots;
};

}  // namespace vel
