/*
 * Stores the tween runners and links each object's tweens into a list. A runner's slot indexes
 * parallel vectors for its pointer, its extras and its owner links, so they grow and empty
 * together. The list starts at the owner's tweens pointer and runs from newest to oldest by slot.
 * The rest carries loops from run to run.
 */
#include "platform/TweenRunner.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Region.h"
#include "platform/SceneObject.h"

namespace vel {

namespace {
// Made a batch at a time, side by side: the runners in use then lie on few
// pages, and stepping them misses the address cache less.
std::vector<std::unique_ptr<TweenRunner[]>> batches;
std::vector<TweenRunner*> runners;  // by slot
// By runner slot; an entry is blank unless its runner has extras.
std::vector<TweenExtras> extras;
constexpr std::uint32_t NO_SLOT = UINT32_MAX;
struct OwnerLinks {
  std::uint32_t newer = NO_SLOT, older = NO_SLOT;
};
std::vector<OwnerLinks> ownerLinks;  // by runner slot

TweenRunner* InSlot(std::uint32_t slot) { return slot == NO_SLOT ? nullptr : runners[slot]; }
}  // namespace

// Slots go on from the runners already made: after 64, the next batch starts at 64. Runners stay
// put, but the resize may move extras, so hold no reference from Extras() across this call.
void TweenRunner::MakeMore(std::size_t count, std::vector<TweenRunner*>& into) {
  batches.push_back(std::make_unique<TweenRunner[]>(count));
  for (std::size_t i = 0; i < count; ++i) {
    TweenRunner& made = batches.back()[i];
    made.slot = static_cast<std::uint32_t>(runners.size());
    runners.push_back(&made);
    into.push_back(&made);
  }
  extras.resize(runners.size());
  ownerLinks.resize(runners.size());
}

std::size_t TweenRunner::Made() { return runners.size(); }

TweenRunner& TweenRunner::AtSlot(std::uint32_t slot) { return *runners[slot]; }

void TweenRunner::ForgetAll() {
  runners.clear();
  batches.clear();
  extras.clear();
  ownerLinks.clear();
}

TweenExtras& TweenRunner::Extras() {
  TweenExtras& own = extras[slot];
  if (!hasExtras) {
    own = {};
    hasExtras = true;
  }
  return own;
}

void TweenRunner::JoinOwner() {
  TweenRunner*& newest = owner->tweens;
  ownerLinks[slot] = {NO_SLOT, newest ? newest->slot : NO_SLOT};
  if (newest) ownerLinks[newest->slot].newer = slot;
  newest = this;
}

// Reads owner, so it must run before Clear(). With no newer neighbour this one was the head, and
// the owner's pointer moves to the older one or null.
void TweenRunner::LeaveOwner() {
  const OwnerLinks own = ownerLinks[slot];
  if (own.newer != NO_SLOT) {
    ownerLinks[own.newer].older = own.older;
  } else {
    owner->tweens = InSlot(own.older);
  }
  if (own.older != NO_SLOT) ownerLinks[own.older].newer = own.newer;
  ownerLinks[slot] = {};
}

TweenRunner* TweenRunner::NewestOf(const SceneObject& object) { return object.tweens; }

TweenRunner* TweenRunner::OlderOfOwner() const { return InSlot(ownerLinks[slot].older); }

// The slot stays, and old extras linger until Extras() next blanks them.
void TweenRunner::Clear() {
  clock = {};
  owner = nullptr;
  ease = Ease::LINEAR;
  runs = {};
  target = Target::NONE;
  transform = nullptr;
  axis = 0;
  fromVector = toVector = glm::vec3(0.0f);
  fromRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (hasOnComplete) onComplete = nullptr;
  hasOnComplete = false;
  hasExtras = false;
  parked = false;
  id = 0;
}

// Ping-pong with left at 2 runs there, back, there, back: Next() lowers left only after a backward
// run, so the fourth is last.
bool TweenRuns::Last() const {
  switch (loop) {
    case Loop::PING_PONG:
      return backwards && left == 1;
    case Loop::REPEAT:
      return left == 1;
    case Loop::NONE:
      return true;
  }
  return true;
}

void TweenRuns::Next() {
  if (loop == Loop::PING_PONG) {
    if (backwards && left > 0) --left;
    backwards = !backwards;
  } else if (loop == Loop::REPEAT && left > 0) {
    --left;
  }
}

// A 0.5 s run that ended at 0.52 starts the next at 0.02.
void StartNextRun(TweenClock& c) { c.passed = c.duration > 0 ? std::max(0.0, c.passed - c.duration) : 0.0; }

bool Unseen(const TweenClock& c) { return c.onlyLooks && c.within && !c.hasOnUpdate && c.within->Unseen(); }

}  // namespace vel
