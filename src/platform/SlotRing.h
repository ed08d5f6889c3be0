#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vel {

// Lists of numbered slots, one for each place in a ring of frames or passes,
// threaded through links kept by slot: a slot joins or leaves its list in the
// same time however long it is, and walking a list reads only the links. A
// slot is in one list at most; the caller remembers which.
template <std::size_t PLACES>
class SlotRing {
 public:
  static constexpr std::uint32_t NONE = UINT32_MAX;

  void Resize(std::size_t slots) { links.resize(slots); }
  void Clear() {
    links.clear();
    heads.fill(NONE);
  }

  void Join(std::uint32_t slot, std::int64_t at) {
    std::uint32_t& head = Head(at);
    links[slot] = {NONE, head};
    if (head != NONE) links[head].previous = slot;
    head = slot;
  }
  void Leave(std::uint32_t slot, std::int64_t at) {
    const Links own = links[slot];
    (own.previous != NONE ? links[own.previous].next : Head(at)) = own.next;
    if (own.next != NONE) links[own.next].previous = own.previous;
    links[slot] = {};
  }

  std::uint32_t First(std::int64_t at) const { return heads[Place(at)]; }
  std::uint32_t Next(std::uint32_t slot) const { return links[slot].next; }

  // The whole list leaves at once; visit(slot) sees each, and may not touch the ring.
  template <class Visit>
  void TakeAll(std::int64_t at, Visit visit) {
    std::uint32_t& head = Head(at);
    for (std::uint32_t slot = head; slot != NONE;) {
      const std::uint32_t next = links[slot].next;
      links[slot] = {};
      visit(slot);
      slot = next;
    }
    head = NONE;
  }

 private:
  struct Links {
    std::uint32_t previous = NONE, next = NONE;
  };
  static std::size_t Place(std::int64_t at) { return static_cast<std::size_t>(at) % PLACES; }
  std::uint32_t& Head(std::int64_t at) { return heads[Place(at)]; }

  std::vector<Links> links;
  std::array<std::uint32_t, PLACES> heads = [] {
    std::array<std::uint32_t, PLACES> empty;
    empty.fill(NONE);
    return empty;
  }();
};

}  // namespace vel
