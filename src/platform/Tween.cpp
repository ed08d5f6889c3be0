#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"

namespace vel {

// What a tween moves. Start values are kept in the tween itself, so that
// starting one needs no storage beyond its runner.
enum class Target {
  NONE,
  POSITION,
  LOCAL_POSITION,
  LOCAL_AXIS,
  ROTATION_TO,
  ROTATION_BY,
  SCALE,
  COLOR,
  VALUE_FLOAT,
  VALUE_VECTOR,
  VALUE_COLOR
};

// One running tween. Its start values are taken when it starts moving, after
// its delay, so chained tweens begin from where the previous one left off.
struct TweenRunner : TweenDesc {
  using TweenDesc::id;
  std::size_t slot = 0;  // its clock's place, the same as its own in the list
  SceneObject* owner = nullptr;
  Ease ease = Ease::LINEAR;
  enum class Loop { NONE, PING_PONG, REPEAT } loop = Loop::NONE;
  int loopsLeft = 0;  // <= 0 with a loop set: for ever
  bool backwards = false;
  Target target = Target::NONE;
  Transform* transform = nullptr;
  Color* color = nullptr;
  int axis = 0;
  // Floats use x; Euler angles, positions and scales all three.
  glm::vec3 fromVector{0.0f}, toVector{0.0f};
  glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Color fromColor, toColor;
  std::function<void(float)> applyFloat;
  std::function<void(glm::vec3)> applyVector;
  std::function<void(Color)> applyColor;
  std::function<void()> onStart;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
};

// What a frame reads of every tween, kept side by side in one list so that
// the many tweens that only wait or keep time cost a glance each frame.
struct TweenClock {
  double passed = 0;  // seconds into the current run
  float delay = 0;
  float duration = 0;
  const Region* within = nullptr;  // the region the moved object is in, when it is in one
  bool dead = false;
  bool paused = false;
  bool started = false;
  bool ignoreTimeScale = false;
  bool onlyLooks = false;
  bool hasOnUpdate = false;
};

namespace {
std::vector<std::unique_ptr<TweenRunner>> tweens;
std::vector<TweenClock> clocks;  // clocks[i] is the clock of tweens[i]
// Finished runners, cleared and kept for the next tweens: starting a tween
// allocates nothing once play has used as many at once before.
std::vector<std::unique_ptr<TweenRunner>> spare;
constexpr std::size_t RUNNER_BATCH = 256;
int nextId = 1;
int tickDepth = 0;
std::size_t deadCount = 0;  // finished runners still in the list
// Finished runners stay in the list, skipped, until they are an eighth of it
// or the spares run low: putting them away walks the whole list.
constexpr std::size_t COMPACT_SHARE = 8;
constexpr std::size_t SPARE_LOW = 64;
bool hookedDestroy = false;

TweenRunner& Self(TweenDesc& d) { return static_cast<TweenRunner&>(d); }
// Looked up afresh each time: a callback may start tweens, and the list may move.
TweenClock& C(const TweenRunner& t) { return clocks[t.slot]; }

TweenRunner& Make(SceneObject* owner, float duration) {
  if (!hookedDestroy) {
    hookedDestroy = true;
    World::OnObjectDestroyed.Add(&tweens, [](SceneObject& o) { Tweens::Cancel(o); });
  }
  // Runners are made in batches that grow with play, so that a new high of
  // tweens at once rarely needs the heap in the middle of a run.
  if (spare.empty()) {
    const std::size_t batch = std::max(RUNNER_BATCH, tweens.size());
    for (std::size_t i = 0; i < batch; ++i) spare.push_back(std::make_unique<TweenRunner>());
    // Both lists can hold every runner there is, so neither grows until the next batch.
    tweens.reserve(tweens.size() + spare.size());
    clocks.reserve(tweens.capacity());
    spare.reserve(tweens.capacity());
  }
  tweens.push_back(std::move(spare.back()));
  spare.pop_back();
  clocks.push_back({});
  TweenRunner& t = *tweens.back();
  t.slot = tweens.size() - 1;
  t.id = nextId++;
  t.owner = owner;
  C(t).duration = std::max(0.0f, duration);
  return t;
}

template <class V>
V Mix(const V& a, const V& b, float k) {
  return a + (b - a) * k;
}

void Compact() {
  if (tickDepth != 0 || deadCount == 0) return;
  if (deadCount * COMPACT_SHARE < tweens.size() && spare.size() >= SPARE_LOW) return;
  deadCount = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    if (clocks[i].dead) {
      *tweens[i] = TweenRunner{};
      spare.push_back(std::move(tweens[i]));
    } else {
      clocks[kept] = clocks[i];
      tweens[kept] = std::move(tweens[i]);
      tweens[kept]->slot = kept;
      ++kept;
    }
  }
  tweens.resize(kept);
  clocks.resize(kept);
}

// An object in a sleeping region that nothing has looked at lately is not
// seen: the tweens that only change how it looks keep time and end on time,
// but show only their ends.
bool Unseen(const TweenClock& c) {
  return c.onlyLooks && c.within && !c.hasOnUpdate && c.within->Sleeping() && !c.within->LookedAtLately();
}

// Takes the start values of what the tween moves.
void Begin(TweenRunner& t) {
  Transform* tr = t.transform;
  C(t).within = tr ? Region::Above(*tr) : nullptr;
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
      t.fromColor = *t.color;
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
      *t.color = Color::Lerp(t.fromColor, t.toColor, k);
      break;
    case Target::VALUE_FLOAT:
      t.applyFloat(Mix(t.fromVector.x, t.toVector.x, k));
      break;
    case Target::VALUE_VECTOR:
      t.applyVector(Mix(t.fromVector, t.toVector, k));
      break;
    case Target::VALUE_COLOR:
      t.applyColor(Color::Lerp(t.fromColor, t.toColor, k));
      break;
    case Target::NONE:
      break;
  }
}

void Finish(TweenRunner& t, bool callOnComplete) {
  if (C(t).dead) return;
  C(t).dead = true;
  ++deadCount;
  if (callOnComplete && t.onComplete) {
    auto callback = std::move(t.onComplete);
    callback();
  }
}

// Finishes the tweens that match. A completion callback may start or cancel
// tweens, so the list is walked by index and compacted only at the end.
template <class Match>
void FinishWhere(Match match, bool callOnComplete) {
  ++tickDepth;
  const std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (match(*tweens[i])) Finish(*tweens[i], callOnComplete);
  }
  --tickDepth;
  Compact();
}

// The time a frame ran past the end of a run counts towards the next run, so
// loops keep their period whatever the frame rate.
void StartNextRun(TweenClock& c) { c.passed = c.duration > 0 ? std::max(0.0, c.passed - c.duration) : 0.0; }

// Shows the current run's progress; true when the run is over.
// Whether the run going on is the tween's last.
bool LastRun(const TweenRunner& t) {
  switch (t.loop) {
    case TweenRunner::Loop::PING_PONG:
      return t.backwards && t.loopsLeft == 1;
    case TweenRunner::Loop::REPEAT:
      return t.loopsLeft == 1;
    case TweenRunner::Loop::NONE:
      return true;
  }
  return true;
}

bool ApplyRun(TweenRunner& t) {
  // Frame times rarely add up exactly; a run within a hair of its end is over.
  const TweenClock& c = C(t);
  const bool runOver = c.duration - c.passed <= 1e-6;
  const float progress = runOver ? 1.0f : static_cast<float>(c.passed / c.duration);
  // Out of sight only the very end shows: the next tween of the object starts from it.
  if (Unseen(c) && !(runOver && LastRun(t))) return runOver;
  const float eased = Evaluate(t.ease, t.backwards ? 1.0f - progress : progress);
  Apply(t, eased);
  if (t.onUpdate) t.onUpdate(eased);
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
    if (t.onStart) t.onStart();
    if (C(t).dead) return;
  }
  C(t).passed += dt;
  // A frame longer than a run may end several runs; each one counts.
  while (ApplyRun(t) && !C(t).dead) {
    switch (t.loop) {
      case TweenRunner::Loop::PING_PONG:
        if (t.backwards && t.loopsLeft > 0 && --t.loopsLeft == 0) return Finish(t, true);
        t.backwards = !t.backwards;
        break;
      case TweenRunner::Loop::REPEAT:
        if (t.loopsLeft > 0 && --t.loopsLeft == 0) return Finish(t, true);
        break;
      case TweenRunner::Loop::NONE:
        return Finish(t, true);
    }
    TweenClock& c = C(t);
    StartNextRun(c);
    // The next run shows from the next frame, unless this one's carry ends it
    // too; a zero-length loop turns once a frame, not for ever.
    if (c.duration <= 0 || c.duration - c.passed > 1e-6) return;
  }
}
}  // namespace

TweenDesc& TweenDesc::SetEase(Ease e) {
  Self(*this).ease = e;
  return *this;
}
TweenDesc& TweenDesc::SetDelay(float seconds) {
  C(Self(*this)).delay = std::max(0.0f, seconds);
  return *this;
}
TweenDesc& TweenDesc::SetLoopPingPong(int count) {
  Self(*this).loop = TweenRunner::Loop::PING_PONG;
  Self(*this).loopsLeft = count;
  return *this;
}
TweenDesc& TweenDesc::SetRepeat(int count) {
  Self(*this).loop = TweenRunner::Loop::REPEAT;
  Self(*this).loopsLeft = count;
  return *this;
}
TweenDesc& TweenDesc::SetOnlyLooks() {
  C(Self(*this)).onlyLooks = true;
  return *this;
}
TweenDesc& TweenDesc::SetIgnoreTimeScale(bool ignore) {
  C(Self(*this)).ignoreTimeScale = ignore;
  return *this;
}
TweenDesc& TweenDesc::SetOnStart(std::function<void()> callback) {
  Self(*this).onStart = std::move(callback);
  return *this;
}
TweenDesc& TweenDesc::SetOnUpdate(std::function<void(float)> callback) {
  Self(*this).onUpdate = std::move(callback);
  C(Self(*this)).hasOnUpdate = static_cast<bool>(Self(*this).onUpdate);
  return *this;
}
TweenDesc& TweenDesc::SetOnComplete(std::function<void()> callback) {
  Self(*this).onComplete = std::move(callback);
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
    t.color = &g->color;
  } else if (auto* r = object.GetComponent<MeshRenderer>()) {
    t.color = &r->tint;
  }
  if (!t.color) return t;
  t.target = Target::COLOR;
  t.toColor = to;
  return t;
}

TweenDesc& Tweens::Value(SceneObject* owner, float from, float to, float duration,
                         std::function<void(float)> apply) {
  TweenRunner& t = Make(owner, duration);
  t.target = Target::VALUE_FLOAT;
  t.fromVector.x = from;
  t.toVector.x = to;
  t.applyFloat = std::move(apply);
  return t;
}

TweenDesc& Tweens::Value(SceneObject* owner, glm::vec3 from, glm::vec3 to, float duration,
                         std::function<void(glm::vec3)> apply) {
  TweenRunner& t = Make(owner, duration);
  t.target = Target::VALUE_VECTOR;
  t.fromVector = from;
  t.toVector = to;
  t.applyVector = std::move(apply);
  return t;
}

TweenDesc& Tweens::Value(SceneObject* owner, Color from, Color to, float duration,
                         std::function<void(Color)> apply) {
  TweenRunner& t = Make(owner, duration);
  t.target = Target::VALUE_COLOR;
  t.fromColor = from;
  t.toColor = to;
  t.applyColor = std::move(apply);
  return t;
}

TweenDesc& Tweens::DelayedCall(SceneObject* owner, float delay, std::function<void()> callback) {
  TweenRunner& t = Make(owner, 0.0f);
  C(t).delay = std::max(0.0f, delay);
  t.onComplete = std::move(callback);
  return t;
}

void Tweens::Cancel(SceneObject& object, bool callOnComplete) {
  FinishWhere([&object](const TweenRunner& t) { return t.owner == &object; }, callOnComplete);
}

void Tweens::Cancel(int id, bool callOnComplete) {
  FinishWhere([id](const TweenRunner& t) { return t.id == id; }, callOnComplete);
}

bool Tweens::IsTweening(const SceneObject& object) {
  return std::any_of(tweens.begin(), tweens.end(),
                     [&](const auto& t) { return !C(*t).dead && t->owner == &object; });
}

bool Tweens::IsTweening(int id) {
  return std::any_of(tweens.begin(), tweens.end(), [&](const auto& t) { return !C(*t).dead && t->id == id; });
}

void Tweens::PauseAll() {
  for (TweenClock& c : clocks) c.paused = true;
}

void Tweens::ResumeAll() {
  for (TweenClock& c : clocks) c.paused = false;
}

void Tweens::Tick(float scaledDelta, float realDelta) {
  ++tickDepth;
  const std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenClock& c = clocks[i];
    if (c.dead || c.paused) continue;
    const float dt = c.ignoreTimeScale ? realDelta : scaledDelta;
    // A frame of waiting, or of keeping time out of sight, changes the clock only.
    if (c.delay > 0) {
      const float left = c.delay - dt;
      if (left > 1e-6f) {
        c.delay = left;
        continue;
      }
    } else if (c.started && Unseen(c)) {
      const double passed = c.passed + dt;
      if (!(c.duration - passed <= 1e-6)) {
        c.passed = passed;
        continue;
      }
    }
    Advance(*tweens[i], dt);
  }
  --tickDepth;
  Compact();
}

std::size_t Tweens::Count() {
  return static_cast<std::size_t>(
      std::count_if(clocks.begin(), clocks.end(), [](const TweenClock& c) { return !c.dead; }));
}

void Tweens::Reset() {
  tweens.clear();
  clocks.clear();
  spare.clear();
  tickDepth = 0;
  deadCount = 0;
}

}  // namespace vel
