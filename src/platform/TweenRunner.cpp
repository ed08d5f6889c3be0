#include "platform/TweenRunner.h"

#include "platform/Region.h"
#include "platform/SceneObject.h"

namespace vel {

TweenRunner*& TweenRunner::FirstOf(SceneObject& object) { return object.tweens; }

TweenRunner* TweenRunner::NewestOf(const SceneObject& object) { return object.tweens; }

void TweenRunner::Clear() {
  clock = {};
  owner = nullptr;
  ease = Ease::LINEAR;
  loop = Loop::NONE;
  loopsLeft = 0;
  backwards = false;
  target = Target::NONE;
  transform = nullptr;
  color = nullptr;
  axis = 0;
  fromVector = toVector = glm::vec3(0.0f);
  fromRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  fromColor = toColor = Color{};
  applyFloat = nullptr;
  applyVector = nullptr;
  applyColor = nullptr;
  onStart = nullptr;
  onUpdate = nullptr;
  onComplete = nullptr;
  parked = false;
  ofOwner = {};
  id = 0;
}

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
