#include "platform/UpdateSlots.h"

#include <bit>

namespace vel {

std::array<std::size_t, UpdateSlots::RING> UpdateSlots::Empties() {
  std::array<std::size_t, RING> heads;
  heads.fill(NONE);
  return heads;
}

void UpdateSlots::SetAwake(std::size_t slot, bool on) {
  const std::uint64_t bit = std::uint64_t{1} << (slot % WORD_BITS);
  std::uint64_t& word = awake[slot / WORD_BITS];
  word = on ? word | bit : word & ~bit;
}

void UpdateSlots::Link(std::size_t slot) {
  std::size_t& head = Head(until[slot]);
  links[slot] = {NONE, head};
  if (head != NONE) links[head].previous = slot;
  head = slot;
}

void UpdateSlots::Unlink(std::size_t slot) {
  const Links own = links[slot];
  (own.previous != NONE ? links[own.previous].next : Head(until[slot])) = own.next;
  if (own.next != NONE) links[own.next].previous = own.previous;
  links[slot] = {};
}

void UpdateSlots::Add() {
  until.push_back(0);
  links.emplace_back();
  if (awake.size() * WORD_BITS < until.size()) awake.push_back(0);
  SetAwake(until.size() - 1, true);
}

void UpdateSlots::Empty(std::size_t slot) {
  if (Resting(slot)) Unlink(slot);
  until[slot] = 0;
  SetAwake(slot, false);
}

void UpdateSlots::Rest(std::size_t slot, std::int64_t restUntil) {
  if (Resting(slot)) Unlink(slot);
  until[slot] = restUntil;
  Link(slot);
  SetAwake(slot, false);
}

void UpdateSlots::Wake(std::size_t slot) {
  if (!Resting(slot)) return;
  Unlink(slot);
  until[slot] = 0;
  SetAwake(slot, true);
}

void UpdateSlots::WakeDue(std::int64_t pass) {
  // A rest longer than the ring is round stays in its list for another round.
  for (std::size_t slot = Head(pass); slot != NONE;) {
    const std::size_t next = links[slot].next;
    if (until[slot] <= pass) Wake(slot);
    slot = next;
  }
}

std::size_t UpdateSlots::NextAwake(std::size_t from, std::size_t end) const {
  for (std::size_t word = from / WORD_BITS; word * WORD_BITS < end; ++word) {
    std::uint64_t bits = awake[word];
    if (word == from / WORD_BITS) bits &= ~std::uint64_t{0} << (from % WORD_BITS);
    if (bits != 0) {
      const std::size_t slot = word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits));
      return slot < end ? slot : end;
    }
  }
  return end;
}

void UpdateSlots::Move(std::size_t from, std::size_t to) {
  const bool resting = Resting(from);
  const std::int64_t restUntil = until[from];
  const bool on = !resting && (awake[from / WORD_BITS] >> (from % WORD_BITS) & 1) != 0;
  Empty(from);
  if (resting) {
    Rest(to, restUntil);
  } else {
    SetAwake(to, on);
  }
}

void UpdateSlots::Truncate(std::size_t size) {
  for (std::size_t slot = size; slot < until.size(); ++slot) Empty(slot);
  until.resize(size);
  links.resize(size);
  awake.resize((size + WORD_BITS - 1) / WORD_BITS);
  if (size % WORD_BITS != 0) awake.back() &= (std::uint64_t{1} << (size % WORD_BITS)) - 1;
}

void UpdateSlots::Clear() {
  awake.clear();
  until.clear();
  links.clear();
  ring = Empties();
}

}  // namespace vel
