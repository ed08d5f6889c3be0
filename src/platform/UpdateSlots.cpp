/*
 * Tracks which slots a pass visits by keeping a bit per slot in step with a wake pass and a place
 * in the ring. A slot rests while its pass in until is above zero; it is then listed in the ring
 * and its bit is clear. A pass runs WakeDue first, then steps through the set bits with NextAwake.
 */
#include "platform/UpdateSlots.h"

#include <bit>

namespace vel {

void UpdateSlots::SetAwake(std::size_t slot, bool on) {
  const std::uint64_t bit = std::uint64_t{1} << (slot % WORD_BITS);
  std::uint64_t& word = awake[slot / WORD_BITS];
  word = on ? word | bit : word & ~bit;
}

void UpdateSlots::Add() {
  until.push_back(0);
  resting.Resize(until.size());
  if (awake.size() * WORD_BITS < until.size()) awake.push_back(0);
  SetAwake(until.size() - 1, true);
}

void UpdateSlots::Empty(std::size_t slot) {
  // Leave is given the pass the slot was listed under, so it has to run before until is
  // overwritten.
  if (Resting(slot)) resting.Leave(static_cast<std::uint32_t>(slot), until[slot]);
  until[slot] = 0;
  SetAwake(slot, false);
}

void UpdateSlots::Rest(std::size_t slot, std::int64_t restUntil) {
  if (Resting(slot)) resting.Leave(static_cast<std::uint32_t>(slot), until[slot]);
  until[slot] = restUntil;
  resting.Join(static_cast<std::uint32_t>(slot), restUntil);
  SetAwake(slot, false);
}

void UpdateSlots::Wake(std::size_t slot) {
  if (!Resting(slot)) return;
  resting.Leave(static_cast<std::uint32_t>(slot), until[slot]);
  until[slot] = 0;
  SetAwake(slot, true);
}

void UpdateSlots::WakeDue(std::int64_t pass) {
  // A rest longer than the ring is round stays in its list for another round.
  for (std::uint32_t slot = resting.First(pass); slot != resting.NONE;) {
    // Wake takes the slot out of the list being walked, so its successor is read first.
    const std::uint32_t next = resting.Next(slot);
    if (until[slot] <= pass) Wake(slot);
    slot = next;
  }
}

std::size_t UpdateSlots::NextAwake(std::size_t from, std::size_t end) const {
  for (std::size_t word = from / WORD_BITS; word * WORD_BITS < end; ++word) {
    std::uint64_t bits = awake[word];
    // Only the first word drops the bits below from: 70 starts in word 1 and clears its bits 0 to
    // 5.
    if (word == from / WORD_BITS) bits &= ~std::uint64_t{0} << (from % WORD_BITS);
    if (bits != 0) {
      const std::size_t slot = word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits));
      return slot < end ? slot : end;
    }
  }
  return end;
}

void UpdateSlots::Move(std::size_t from, std::size_t to) {
  const std::int64_t restUntil = until[from];
  const bool wasResting = Resting(from);
  // Empty zeroes until, hence the copies taken above.
  Empty(from);
  if (wasResting) {
    Rest(to, restUntil);
  } else {
    SetAwake(to, true);
  }
}

void UpdateSlots::Truncate(std::size_t size) {
  for (std::size_t slot = size; slot < until.size(); ++slot) Empty(slot);
  until.resize(size);
  resting.Resize(size);
  // Rounds up to whole words: 70 slots need 133 / 64 = 2.
  awake.resize((size + WORD_BITS - 1) / WORD_BITS);
  if (size % WORD_BITS != 0) awake.back() &= (std::uint64_t{1} << (size % WORD_BITS)) - 1;
}

void UpdateSlots::Clear() {
  awake.clear();
  until.clear();
  resting.Clear();
}

}  // namespace vel
