#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/TweenRunner.h"
#include "platform/TweenSchedule.h"
#include "platform/World.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"

namespace vel {

namespace {

// Every tween made and not yet swept away, oldest first (ids grow). Whether
// one runs yet is read off the id its slot runs now, so that neither ending
// a tween nor sweeping them reads a runner.
struct MadeTween {
  int id;
  std::uint32_t slot;
};
std::vector<MadeTween> all;
std::vector<int> runningIds;  // by runner slot; 0 for none
bool Running(const MadeTween& m) { return runningIds[m.slot] == m.id; }
// Finished since they were last put away, while lists may still hold them.
std::vector<TweenRunner*> finished;
std::size_t endedSinceCompact = 0;  // entries of `all` no longer running
// Cleared runners ready for the next tweens: starting a tween allocates
// nothing once play has used as many at once before.
std::vector<TweenRunner*> spare;
constexpr std::size_t RUNNER_BATCH = 256;
// Tweens matched by a cancel, stacked so that a cancel within a cancel's callback keeps its own.
std::vector<TweenRunner*> matched;

int nextId = 1;
int tickDepth = 0;
// Finished runners stay in the lists, skipped, until they are an eighth of
// them or the spares run low: putting them away walks every list.
constexpr std::size_t COMPACT_SHARE = 8;
constexpr std::size_t SPARE_LOW = 64;
bool hooked = false;

TweenRunner& Self(TweenDesc& d) { return static_cast<TweenRunner&>(d); }
TweenClock& C(TweenRunner& t) { return t.clock; }

TweenRunner& Make(SceneObject* owner, float duration) {
  if (!hooked) {
    hooked = true;
    World::OnObjectDestroyed.Add(&all, [](SceneObject& o) { Tweens::Cancel(o); });
  }
  // Runners are made in batches that grow with play, so that a new high of
  // tweens at once rarely needs the heap in the middle of a run.
  if (spare.empty()) {
    const std::size_t made = TweenRunner::Made() + std::max(RUNNER_BATCH, TweenRunner::Made());
    for (auto* list : {&spare, &matched, &finished}) list->reserve(made);
    TweenRunner::MakeMore(made - TweenRunner::Made(), spare);
    runningIds.resize(made);
    all.reserve(made);
    TweenSchedule::Reserve(made);
  }
  TweenRunner& t = *spare.back();
  spare.pop_back();
  t.Clear();
  t.id = nextId++;
  t.owner = owner;
  if (owner) t.JoinOwner();
  C(t).duration = std::max(0.0f, duration);
  all.push_back({t.id, t.slot});
  runningIds[t.slot] = t.id;
  TweenSchedule::Add(t);
  return t;
}

template <class V>
V Mix(const V& a, const V& b, float k) {
  return a + (b - a) * k;
}

void Compact() {
  if (tickDepth != 0 || endedSinceCompact == 0) return;
  if (endedSinceCompact * COMPACT_SHARE < all.size() && (finished.empty() || spare.size() >= SPARE_LOW))
    return;
  TweenSchedule::DropFinished();
  spare.insert(spare.end(), finished.begin(), finished.end());
  finished.clear();
  std::erase_if(all, [](const MadeTween& m) { return !Running(m); });
  endedSinceCompact = 0;
}

// Takes the start values of what the tween moves.
void Begin(TweenRunner& t) {
  Transform* tr = t.transform;
  // Only what changes looks alone can be left unseen.
  C(t).within = tr && C(t).onlyLooks ? Region::Above(*tr) : nullptr;
  switch (t.target) {
    case Target::POSITION:
      t.fromVector = tr->Position();
      break;
    case Target::LOCAL_POSITION:
      t.fromVector = tr->localPosition;
      break;
    case Target::LOCAL_AXIS:
      t.fromVector.x = tr->localPosition[t.axis];
      break;
    case Target::ROTATION_TO: {
      // Angles read back in [0, 360); start from the turn of each that lies
      // nearest the target, so the tween takes the short way round.
      const glm::vec3 now = tr->LocalEulerAngles();
      for (int i = 0; i < 3; ++i)
        t.fromVector[i] = t.toVector[i] + std::remainder(now[i] - t.toVector[i], 360.0f);
      break;
    }
    case Target::ROTATION_BY:
      t.fromRotation = tr->localRotation;
      break;
    case Target::SCALE:
      t.fromVector = tr->localScale;
      break;
    case Target::COLOR:
      t.Extras().fromColor = *t.Extras().color;
      break;
    case Target::NONE:
    case Target::VALUE_FLOAT:
    case Target::VALUE_VECTOR:
    case Target::VALUE_COLOR:
      break;
  }
}

// Shows eased progress k on what the tween moves.
void Apply(TweenRunner& t, float k) {
  Transform* tr = t.transform;
  switch (t.target) {
    case Target::POSITION:
      tr->SetPosition(Mix(t.fromVector, t.toVector, k));
      break;
    case Target::LOCAL_POSITION:
      tr->localPosition = Mix(t.fromVector, t.toVector, k);
      break;
    case Target::LOCAL_AXIS:
      tr->localPosition[t.axis] = Mix(t.fromVector.x, t.toVector.x, k);
      break;
    case Target::ROTATION_TO:
      tr->SetLocalEulerAngles(Mix(t.fromVector, t.toVector, k));
      break;
    case Target::ROTATION_BY:
      tr->localRotation = t.fromRotation * Transform::EulerToQuat(t.toVector * k);
      break;
    case Target::SCALE:
      tr->localScale = Mix(t.fromVector, t.toVector, k);
      break;
    case Target::COLOR:
      *t.Extras().color = Color::Lerp(t.Extras().fromColor, t.Extras().toColor, k);
      break;
    case Target::VALUE_FLOAT:
      t.Extras().applyFloat(Mix(t.fromVector.x, t.toVector.x, k));
      break;
    case Target::VALUE_VECTOR:
      t.Extras().applyVector(Mix(t.fromVector, t.toVector, k));
      break;
    case Target::VALUE_COLOR:
      t.Extras().applyColor(Color::Lerp(t.Extras().fromColor, t.Extras().toColor, k));
      break;
    case Target::NONE:
      break;
  }
}

// The running tween with this id, if there is one.
TweenRunner* Find(int id) {
  const auto at =
      std::lower_bound(all.begin(), all.end(), id, [](const MadeTween& m, int i) { return m.id < i; });
  return at != all.end() && at->id == id && Running(*at) ? &TweenRunner::AtSlot(at->slot) : nullptr;
}

// A tween ending its own step is in no list but the frame's, which skips it
// from here on: its runner, still in the cache, serves the next tween made,
// even one made by its own callback. Others wait for the lists to be swept.
enum class PutAway { LATER, NOW };

void Finish(TweenRunner& t, bool callOnComplete, PutAway putAway = PutAway::LATER) {
  if (C(t).dead) return;
  C(t).dead = true;
  TweenSchedule::Remove(t);
  if (t.owner) t.LeaveOwner();
  runningIds[t.slot] = 0;
  ++endedSinceCompact;
  std::function<void()> callback;
  if (callOnComplete && t.hasOnComplete) callback = std::move(t.onComplete);
  (putAway == PutAway::NOW ? spare : finished).push_back(&t);
  if (callback) callback();
}

// Finishes the tweens matched now, oldest first. A completion callback may
// start or cancel tweens: those it starts are not among the matched, and
// runners are put away only once no cancel is going on.
void FinishMatched(std::size_t from, bool callOnComplete) {
  ++tickDepth;
  const std::size_t to = matched.size();
  for (std::size_t i = from; i < to; ++i) Finish(*matched[i], callOnComplete);
  matched.resize(from);
  --tickDepth;
  Compact();
}

// Shows the current run's progress; true when the run is over.
bool ApplyRun(TweenRunner& t) {
  // Frame times rarely add up exactly; a run within a hair of its end is over.
  const TweenClock& c = C(t);
  const bool runOver = c.duration - c.passed <= 1e-6;
  const float progress = runOver ? 1.0f : static_cast<float>(c.passed / c.duration);
  // Out of sight only the very end shows: the next tween of the object starts from it.
  if (Unseen(c) && !(runOver && t.runs.Last())) return runOver;
  const float eased = Evaluate(t.ease, t.runs.backwards ? 1.0f - progress : progress);
  Apply(t, eased);
  if (C(t).hasOnUpdate) t.Extras().onUpdate(eased);
  return runOver;
}

// Advances one tween by dt.
void Advance(TweenRunner& t, float dt) {
  if (C(t).delay > 0) {
    TweenClock& c = C(t);
    c.delay -= dt;
    if (c.delay > 1e-6f) return;
    dt = std::max(0.0f, -c.delay);
    c.delay = 0;
  }
  if (!C(t).started) {
    C(t).started = true;
    Begin(t);
    if (t.hasExtras && t.Extras().onStart) t.Extras().onStart();
    if (C(t).dead) return;
  }
  C(t).passed += dt;
  // A frame longer than a run may end several runs; each one counts.
  while (ApplyRun(t) && !C(t).dead) {
    if (t.runs.Last()) return Finish(t, true, PutAway::NOW);
    t.runs.Next();
    TweenClock& c = C(t);
    StartNextRun(c);
    // The next run shows from the next frame, unless this one's carry ends it
    // too; a zero-length loop turns once a frame, not for ever.
    if (c.duration <= 0 || c.duration - c.passed > 1e-6) return;
  }
}
// One tween's frame: a frame of waiting, or of keeping time out of sight,
// changes the clock only.
void Step(TweenRunner& t, float dt) {
  TweenClock& c = C(t);
  if (c.delay > 0) {
    const float left = c.delay - dt;
    if (left > 1e-6f) {
      c.delay = left;
      return;
    }
  } else if (c.started && Unseen(c)) {
    const double passed = c.passed + dt;
    if (!(c.duration - passed <= 1e-6)) {
      c.passed = passed;
      return;
    }
  }
  Advance(t, dt);
}
}  // namespace

TweenDesc& TweenDesc::SetEase(Ease e) {
  Self(*this).ease = e;
  return *this;
}
TweenDesc& TweenDesc::SetDelay(float seconds) {
  TweenSchedule::Wake(Self(*this));
  C(Self(*this)).delay = std::max(0.0f, seconds);
  return *this;
}
TweenDesc& TweenDesc::SetLoopPingPong(int count) {
  Self(*this).runs.loop = TweenRuns::Loop::PING_PONG;
  Self(*this).runs.left = count;
  return *this;
}
TweenDesc& TweenDesc::SetRepeat(int count) {
  Self(*this).runs.loop = TweenRuns::Loop::REPEAT;
  Self(*this).runs.left = count;
  return *this;
}
TweenDesc& TweenDesc::SetOnlyLooks() {
  C(Self(*this)).onlyLooks = true;
  return *this;
}
TweenDesc& TweenDesc::SetIgnoreTimeScale(bool ignore) {
  TweenSchedule::Wake(Self(*this));
  C(Self(*this)).ignoreTimeScale = ignore;
  return *this;
}
TweenDesc& TweenDesc::SetOnStart(std::function<void()> callback) {
  Self(*this).Extras().onStart = std::move(callback);
  return *this;
}
TweenDesc& TweenDesc::SetOnUpdate(std::function<void(float)> callback) {
  Self(*this).Extras().onUpdate = std::move(callback);
  C(Self(*this)).hasOnUpdate = static_cast<bool>(Self(*this).Extras().onUpdate);
  return *this;
}
TweenDesc& TweenDesc::SetOnComplete(std::function<void()> callback) {
  Self(*this).onComplete = std::move(callback);
  Self(*this).hasOnComplete = true;
  return *this;
}

namespace {
TweenRunner& MakeFor(SceneObject& object, float duration, Target target, glm::vec3 to) {
  TweenRunner& t = Make(&object, duration);
  t.target = target;
  t.transform = &object.transform;
  t.toVector = to;
  return t;
}
}  // namespace

TweenDesc& Tweens::Move(SceneObject& object, glm::vec3 to, float duration) {
  return MakeFor(object, duration, Target::POSITION, to);
}

TweenDesc& Tweens::MoveLocal(SceneObject& object, glm::vec3 to, float duration) {
  return MakeFor(object, duration, Target::LOCAL_POSITION, to);
}

TweenDesc& Tweens::MoveLocalAxis(SceneObject& object, int axis, float to, float duration) {
  TweenRunner& t = MakeFor(object, duration, Target::LOCAL_AXIS, glm::vec3(to, 0.0f, 0.0f));
  t.axis = std::clamp(axis, 0, 2);
  return t;
}

TweenDesc& Tweens::Rotate(SceneObject& object, glm::vec3 eulerTo, float duration) {
  return MakeFor(object, duration, Target::ROTATION_TO, eulerTo);
}

TweenDesc& Tweens::RotateBy(SceneObject& object, glm::vec3 eulerBy, float duration) {
  return MakeFor(object, duration, Target::ROTATION_BY, eulerBy);
}

TweenDesc& Tweens::Scale(SceneObject& object, glm::vec3 to, float duration) {
  return MakeFor(object, duration, Target::SCALE, to);
}

TweenDesc& Tweens::ColorTo(SceneObject& object, Color to, float duration) {
  TweenRunner& t = Make(&object, duration);
  if (auto* g = object.GetComponent<Graphic>()) {
    t.Extras().color = &g->color;
  } else if (auto* r = object.GetComponent<MeshRenderer>()) {
    t.Extras().color = &r->tint;
  }
  if (!t.hasExtras) return t;
  t.target = Target::COLOR;
  t.Extras().toColor = to;
  return t;
}

TweenDesc& Tweens::Value(SceneObject* owner, float from, float to, float duration,
                         std::function<void(float)> apply) {
  TweenRunner& t = Make(owner, duration);
  t.target = Target::VALUE_FLOAT;
  t.fromVector.x = from;
  t.toVector.x = to;
  t.Extras().applyFloat = std::move(apply);
  return t;
}

TweenDesc& Tweens::Value(SceneObject* owner, glm::vec3 from, glm::vec3 to, float duration,
                         std::function<void(glm::vec3)> apply) {
  TweenRunner& t = Make(owner, duration);
  t.target = Target::VALUE_VECTOR;
  t.fromVector = from;
  t.toVector = to;
  t.Extras().applyVector = std::move(apply);
  return t;
}

TweenDesc& Tweens::Value(SceneObject* owner, Color from, Color to, float duration,
                         std::function<void(Color)> apply) {
  TweenRunner& t = Make(owner, duration);
  t.target = Target::VALUE_COLOR;
  TweenExtras& extras = t.Extras();
  extras.fromColor = from;
  extras.toColor = to;
  extras.applyColor = std::move(apply);
  return t;
}

TweenDesc& Tweens::DelayedCall(SceneObject* owner, float delay, std::function<void()> callback) {
  TweenRunner& t = Make(owner, 0.0f);
  C(t).delay = std::max(0.0f, delay);
  t.onComplete = std::move(callback);
  t.hasOnComplete = true;
  TweenSchedule::Wait(t);
  return t;
}

void Tweens::Cancel(SceneObject& object, bool callOnComplete) {
  const std::size_t from = matched.size();
  for (TweenRunner* t = TweenRunner::NewestOf(object); t; t = t->OlderOfOwner()) matched.push_back(t);
  std::reverse(matched.begin() + static_cast<std::ptrdiff_t>(from), matched.end());  // oldest first
  FinishMatched(from, callOnComplete);
}

void Tweens::Cancel(int id, bool callOnComplete) {
  const std::size_t from = matched.size();
  if (TweenRunner* t = Find(id)) matched.push_back(t);
  FinishMatched(from, callOnComplete);
}

bool Tweens::IsTweening(const SceneObject& object) { return TweenRunner::NewestOf(object) != nullptr; }

bool Tweens::IsTweening(int id) { return Find(id) != nullptr; }
void Tweens::PauseAll() {
  // A paused tween keeps no time, so none may stay set aside on the frames to come.
  TweenSchedule::WakeAll();
  for (const MadeTween& m : all) {
    if (Running(m)) TweenRunner::AtSlot(m.slot).clock.paused = true;
  }
}

void Tweens::ResumeAll() {
  for (const MadeTween& m : all) {
    if (Running(m)) TweenRunner::AtSlot(m.slot).clock.paused = false;
  }
}

void Tweens::Tick(float scaledDelta, float realDelta) {
  ++tickDepth;
  TweenSchedule::Frame(scaledDelta, realDelta, Step);
  --tickDepth;
  Compact();
}

void Tweens::SetParking(bool allowed) { TweenSchedule::SetParking(allowed); }

std::size_t Tweens::Count() {
  return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), Running));
}

bool Tweens::AnyAdvancing() {
  return std::any_of(all.begin(), all.end(), [](const MadeTween& m) {
    return Running(m) && !TweenRunner::AtSlot(m.slot).clock.paused;
  });
}

void Tweens::Reset() {
  all.clear();
  runningIds.clear();
  for (auto* list : {&spare, &matched, &finished}) list->clear();
  TweenRunner::ForgetAll();
  TweenSchedule::Reset();
  tickDepth = 0;
}

}  // namespace vel
