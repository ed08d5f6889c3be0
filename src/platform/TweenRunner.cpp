#include "platform/TweenRunner.h"

#include <algorithm>
#include <vector>

#include "platform/Region.h"
#include "platform/SceneObject.h"

namespace vel {

namespace {
// By runner slot; an entry is blank unless its runner has extras.
std::vector<TweenExtras> extras;
}  // namespace

void TweenRunner::KeepExtrasFor(std::size_t count) { extras.resize(count); }

TweenExtras& TweenRunner::Extras() {
  TweenExtras& own = extras[slot];
  if (!hasExtras) {
    own = {};
    hasExtras = true;
  }
  return own;
}

TweenRunner*& TweenRunner::FirstOf(SceneObject& object) { return object.tweens; }

TweenRunner* TweenRunner::NewestOf(const SceneObject& object) { return object.tweens; }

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
  onComplete = nullptr;
  hasExtras = false;
  parked = false;
  ofOwner = {};
  id = 0;
}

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

void StartNextRun(TweenClock& c) { c.passed = c.duration > 0 ? std::max(0.0, c.passed - c.duration) : 0.0; }

bool Unseen(const TweenClock& c) { return c.onlyLooks && c.within && !c.hasOnUpdate && c.within->Unseen(); }

void PushFront(TweenRunner*& head, TweenRunner& t, TweenLinks TweenRunner::*links) {
  (t.*links).previous = nullptr;
  (t.*links).next = head;
  if (head) (head->*links).previous = &t;
  head = &t;
}

void Unlink(TweenRunner*& head, TweenRunner& t, TweenLinks TweenRunner::*links) {
  TweenLinks& own = t.*links;
  (own.previous ? (own.previous->*links).next : head) = own.next;
  if (own.next) (own.next->*links).previous = own.previous;
  own = {};
}

}  // namespace vel
