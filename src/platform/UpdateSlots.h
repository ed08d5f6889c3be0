#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/SlotRing.h"

namespace vel {

// Which slots of an update list a pass visits: all but those resting. A
// resting slot waits in a ring of per-pass lists for the pass it comes back
// in, so resting, waking and the passes cost the same however many rest.
class UpdateSlots {
 public:
  // A new slot at the end, awake.
  void Add();
  // The slot holds nothing any more: a pass skips it.
  void Empty(std::size_t slot);
  // Not visited before pass `until`.
  void Rest(std::size_t slot, std::int64_t until);
  void Wake(std::size_t slot);
  bool Resting(std::size_t slot) const { return slot < until.size() && until[slot] > 0; }
  // Wakes the slots whose rest ends with pass `pass`.
  void WakeDue(std::int64_t pass);
  // The first awake slot at or after `from` and before `end`, or `end`. A
  // pass asks afresh after each visit, as a visit may wake a slot further on.
  std::size_t NextAwake(std::size_t from, std::size_t end) const;
  // The slot's content moves down to `to`, an emptied slot, as the list closes its gaps.
  void Move(std::size_t from, std::size_t to);
  void Truncate(std::size_t size);
  void Clear();

 private:
  static constexpr std::size_t WORD_BITS = 64;
  static constexpr std::size_t RING = 1024;
  std::vector<std::uint64_t> awake;  // a bit a slot
  std::vector<std::int64_t> until;   // 0: not resting
  SlotRing<RING> resting;            // listed by the pass they come back in

  void SetAwake(std::size_t slot, bool on);
};

}  // namespace vel
