#include "platform/Tween.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Region.h"
#include "platform/RepeatedSum.h"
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

// What a frame reads of a tween to know whether it has more to do than keep time.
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

// One running tween. Its start values are taken when it starts moving, after
// its delay, so chained tweens begin from where the previous one left off.
struct TweenRunner : TweenDesc {
  using TweenDesc::id;
  TweenClock clock;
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

  // Set aside: a tween that only keeps time for the frames to come (it waits,
  // or nobody sees it) is not looked at again until it may act.
  bool parked = false;
  std::int64_t parkedThrough = 0;  // the last frame whose time its clock holds
  std::int64_t dueFrame = 0;       // the first frame in which it may act
  float parkedStep = 0;            // the time each of those frames adds
  double dueClock = 0;             // its delay or time passed at the end of the frame before it is due

  // Its place among its owner's tweens, while it runs.
  TweenRunner* previousOfOwner = nullptr;
  TweenRunner* nextOfOwner = nullptr;

  void LinkToOwner() {
    if (!owner) return;
    previousOfOwner = owner->lastTween;
    (previousOfOwner ? previousOfOwner->nextOfOwner : owner->firstTween) = this;
    owner->lastTween = this;
  }
  void UnlinkFromOwner() {
    if (!owner) return;
    (previousOfOwner ? previousOfOwner->nextOfOwner : owner->firstTween) = nextOfOwner;
    (nextOfOwner ? nextOfOwner->previousOfOwner : owner->lastTween) = previousOfOwner;
    previousOfOwner = nextOfOwner = nullptr;
  }
  static TweenRunner* FirstOf(const SceneObject& object) { return object.firstTween; }

  // Back to a blank runner, keeping the storage of its callbacks.
  void Clear() {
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
    id = 0;
  }
};

namespace {
// A parked tween and the frame it is due in; stale once the tween has been
// woken, parked again or finished.
struct Parking {
  std::int64_t due;
  int id;
  TweenRunner* runner;
  bool Current() const { return runner->parked && runner->id == id && runner->dueFrame == due; }
  // The soonest on top, and of those the oldest, so that they leave in the order they step.
  bool operator<(const Parking& other) const { return due != other.due ? due > other.due : id > other.id; }
};

bool ById(const TweenRunner* a, const TweenRunner* b) { return a->id < b->id; }

// Every runner made and not yet put away, oldest first (ids grow).
std::vector<TweenRunner*> all;
std::vector<std::unique_ptr<TweenRunner>> storage;
// Cleared runners ready for the next tweens: starting a tween allocates
// nothing once play has used as many at once before.
std::vector<TweenRunner*> spare;
constexpr std::size_t RUNNER_BATCH = 256;

// What the next frame looks at, each list oldest first: the tweens that act
// or may, those made since the last frame began, those woken since.
std::vector<TweenRunner*> active, fresh, woken, merged;
// This frame's tweens in the order they step; it may grow behind the one
// stepping when a tween is woken in the middle.
std::vector<TweenRunner*> visit;
std::size_t visiting = 0;
bool inFrame = false;

std::vector<Parking> parkedHeap;
// The parked tweens that keep time because nobody sees them: a region that
// comes into sight wakes its own.
std::vector<Parking> parkedUnseen;
// Tweens matched by a cancel, stacked so that a cancel within a cancel's callback keeps its own.
std::vector<TweenRunner*> matched;

std::int64_t frame = 0;  // frames stepped
float lastScaled = -1, lastReal = -1;
int steadyFrames = 0;  // frames in a row with the same frame time
bool parkingAllowed = true;
// Parking saves nothing while frame times vary: a change wakes every parked tween.
constexpr int STEADY_TO_PARK = 4;
constexpr std::int64_t SHORTEST_PARK = 2;

int nextId = 1;
int tickDepth = 0;
std::size_t deadCount = 0;  // finished runners still in the lists
// Finished runners stay in the lists, skipped, until they are an eighth of
// them or the spares run low: putting them away walks every list.
constexpr std::size_t COMPACT_SHARE = 8;
constexpr std::size_t SPARE_LOW = 64;
bool hooked = false;

TweenRunner& Self(TweenDesc& d) { return static_cast<TweenRunner&>(d); }
TweenClock& C(TweenRunner& t) { return t.clock; }

// What the frames ahead make of a clock. Many tweens wait or run the same
// times from the same start, so the last answers are kept for the next asking.
template <class T>
T Ahead(T clock, T step, std::int64_t frames) {
  struct Answer {
    T clock, step;
    std::int64_t frames;
    T sum;
  };
  static std::array<Answer, 64> answers{};  // frames 0: none yet
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  const auto same = [](T a, T b) { return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b); };
  const std::uint64_t key = static_cast<std::uint64_t>(std::bit_cast<Bits>(clock)) * 0x9E3779B97F4A7C15u ^
                            static_cast<std::uint64_t>(std::bit_cast<Bits>(step)) * 0xC2B2AE3D27D4EB4Fu ^
                            static_cast<std::uint64_t>(frames);
  Answer& answer = answers[(key >> 32) % answers.size()];
  if (answer.frames != frames || !same(answer.clock, clock) || !same(answer.step, step))
    answer = {clock, step, frames, AddRepeatedly(clock, step, frames)};
  return answer.sum;
}

// Brings a parked clock up to the end of frame `through`: each frame kept time only.
void CatchUp(TweenRunner& t, std::int64_t through) {
  const std::int64_t frames = through - t.parkedThrough;
  if (frames <= 0) return;
  TweenClock& c = C(t);
  const bool due = through == t.dueFrame - 1;  // worked out when it was parked
  if (c.delay > 0) {
    c.delay = due ? static_cast<float>(t.dueClock) : AddRepeatedly(c.delay, -t.parkedStep, frames);
  } else {
    c.passed = due ? t.dueClock : AddRepeatedly(c.passed, static_cast<double>(t.parkedStep), frames);
  }
  t.parkedThrough = through;
}

// Wakes a parked tween so that it steps as if it had never been set aside:
// in this frame still, if its turn has not come yet.
void Unpark(TweenRunner& t) {
  t.parked = false;
  if (inFrame && !ById(&t, visit[visiting])) {
    CatchUp(t, frame - 1);
    visit.insert(
        std::upper_bound(visit.begin() + static_cast<std::ptrdiff_t>(visiting) + 1, visit.end(), &t, ById),
        &t);
  } else {
    CatchUp(t, frame);
    woken.push_back(&t);
  }
}

void UnparkAll() {
  for (const Parking& p : parkedHeap) {
    if (p.Current()) Unpark(*p.runner);
  }
  parkedHeap.clear();
  parkedUnseen.clear();
}

void OnRegionSeen(const Region& region) {
  std::size_t kept = 0;
  for (const Parking& p : parkedUnseen) {
    if (!p.Current()) continue;
    if (p.runner->clock.within == &region) {
      Unpark(*p.runner);
    } else {
      parkedUnseen[kept++] = p;
    }
  }
  parkedUnseen.resize(kept);
}

// Room in every list for every runner there is, so that none grows in play
// until the next batch of runners.
void ReserveForAll() {
  const std::size_t room = storage.size();
  for (auto* list : {&all, &spare, &active, &fresh, &woken, &merged, &visit, &matched}) list->reserve(room);
  parkedHeap.reserve(2 * room);
  parkedUnseen.reserve(2 * room);
}

TweenRunner& Make(SceneObject* owner, float duration) {
  if (!hooked) {
    hooked = true;
    World::OnObjectDestroyed.Add(&all, [](SceneObject& o) { Tweens::Cancel(o); });
    Region::OnSeen.Add(&all, OnRegionSeen);
  }
  // Runners are made in batches that grow with play, so that a new high of
  // tweens at once rarely needs the heap in the middle of a run.
  if (spare.empty()) {
    const std::size_t batch = std::max(RUNNER_BATCH, storage.size());
    for (std::size_t i = 0; i < batch; ++i) {
      storage.push_back(std::make_unique<TweenRunner>());
      spare.push_back(storage.back().get());
    }
    ReserveForAll();
  }
  TweenRunner& t = *spare.back();
  spare.pop_back();
  t.id = nextId++;
  t.owner = owner;
  t.LinkToOwner();
  C(t).duration = std::max(0.0f, duration);
  all.push_back(&t);
  fresh.push_back(&t);
  return t;
}

template <class V>
V Mix(const V& a, const V& b, float k) {
  return a + (b - a) * k;
}

void DropDead(std::vector<TweenRunner*>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const TweenRunner* t) { return t->clock.dead; }),
             list.end());
}

void Compact() {
  if (tickDepth != 0 || deadCount == 0) return;
  if (deadCount * COMPACT_SHARE < all.size() && spare.size() >= SPARE_LOW) return;
  deadCount = 0;
  for (auto* list : {&active, &fresh, &woken}) DropDead(*list);
  std::size_t kept = 0;
  for (TweenRunner* t : all) {
    if (t->clock.dead) {
      t->Clear();
      spare.push_back(t);
    } else {
      all[kept++] = t;
    }
  }
  all.resize(kept);
}

// An object in a sleeping region that nothing has looked at lately is not
// seen: the tweens that only change how it looks keep time and end on time,
// but show only their ends.
bool Unseen(const TweenClock& c) { return c.onlyLooks && c.within && !c.hasOnUpdate && c.within->Unseen(); }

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
  t.parked = false;
  t.UnlinkFromOwner();
  ++deadCount;
  if (callOnComplete && t.onComplete) {
    auto callback = std::move(t.onComplete);
    callback();
  }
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

TweenRunner* Find(int id) {
  const auto at =
      std::lower_bound(all.begin(), all.end(), id, [](const TweenRunner* t, int i) { return t->id < i; });
  return at != all.end() && (*at)->id == id && !(*at)->clock.dead ? *at : nullptr;
}

// The time a frame ran past the end of a run counts towards the next run, so
// loops keep their period whatever the frame rate.
void StartNextRun(TweenClock& c) { c.passed = c.duration > 0 ? std::max(0.0, c.passed - c.duration) : 0.0; }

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

// Shows the current run's progress; true when the run is over.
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
  const std::size_t from = matched.size();
  for (TweenRunner* t = TweenRunner::FirstOf(object); t; t = t->nextOfOwner) matched.push_back(t);
  FinishMatched(from, callOnComplete);
}

void Tweens::Cancel(int id, bool callOnComplete) {
  const std::size_t from = matched.size();
  if (TweenRunner* t = Find(id)) matched.push_back(t);
  FinishMatched(from, callOnComplete);
}

bool Tweens::IsTweening(const SceneObject& object) { return TweenRunner::FirstOf(object) != nullptr; }

bool Tweens::IsTweening(int id) { return Find(id) != nullptr; }

void Tweens::PauseAll() {
  // A paused tween keeps no time, so none may stay parked on the frames to come.
  UnparkAll();
  for (TweenRunner* t : all) t->clock.paused = true;
}

void Tweens::ResumeAll() {
  for (TweenRunner* t : all) t->clock.paused = false;
}

namespace {
// Whether a tween that only kept time this frame can be set aside, and until
// when: the frames to come are worked out ahead, and it is parked only through
// those that surely keep time only, checked on the very sums they will make.
void KeepOrPark(TweenRunner& t, float dt) {
  const TweenClock& c = C(t);
  std::int64_t frames = 0;
  double dueClock = 0;
  if (parkingAllowed && steadyFrames >= STEADY_TO_PARK && dt > 0) {
    // The estimate is off by a frame at most unless the sums drift far; then halve it.
    auto settle = [&](auto keepsTime) {
      for (int tries = 0; frames >= SHORTEST_PARK && !keepsTime(); ++tries)
        frames = tries < 2 ? frames - 1 : frames / 2;
    };
    if (c.delay > 0) {
      frames = static_cast<std::int64_t>(std::floor((c.delay - 1e-6) / dt));
      settle([&] {
        const float left = Ahead(c.delay, -dt, frames);
        dueClock = left;
        return left > 1e-6f;
      });
    } else {
      frames = static_cast<std::int64_t>(std::floor((c.duration - 1e-6 - c.passed) / dt));
      settle([&] {
        dueClock = Ahead(c.passed, static_cast<double>(dt), frames);
        return !(c.duration - dueClock <= 1e-6);
      });
    }
  }
  if (frames < SHORTEST_PARK) {
    active.push_back(&t);
    return;
  }
  t.parked = true;
  t.parkedThrough = frame;
  t.parkedStep = dt;
  t.dueFrame = frame + frames + 1;
  t.dueClock = dueClock;
  const Parking parking{t.dueFrame, t.id, &t};
  if (parkedHeap.size() == parkedHeap.capacity()) {
    // Wakings leave stale entries behind; drop them before the list grows.
    parkedHeap.erase(
        std::remove_if(parkedHeap.begin(), parkedHeap.end(), [](const Parking& p) { return !p.Current(); }),
        parkedHeap.end());
    std::make_heap(parkedHeap.begin(), parkedHeap.end());
  }
  parkedHeap.push_back(parking);
  std::push_heap(parkedHeap.begin(), parkedHeap.end());
  if (c.delay <= 0) {
    if (parkedUnseen.size() == parkedUnseen.capacity())
      parkedUnseen.erase(std::remove_if(parkedUnseen.begin(), parkedUnseen.end(),
                                        [](const Parking& p) { return !p.Current(); }),
                         parkedUnseen.end());
    parkedUnseen.push_back(parking);
  }
}

// One tween's frame; false when it only kept time.
bool Step(TweenRunner& t, float dt) {
  TweenClock& c = C(t);
  // A frame of waiting, or of keeping time out of sight, changes the clock only.
  if (c.delay > 0) {
    const float left = c.delay - dt;
    if (left > 1e-6f) {
      c.delay = left;
      return false;
    }
  } else if (c.started && Unseen(c)) {
    const double passed = c.passed + dt;
    if (!(c.duration - passed <= 1e-6)) {
      c.passed = passed;
      return false;
    }
  }
  Advance(t, dt);
  return true;
}
}  // namespace

void Tweens::Tick(float scaledDelta, float realDelta) {
  ++tickDepth;
  if (scaledDelta != lastScaled || realDelta != lastReal) {
    UnparkAll();
    lastScaled = scaledDelta;
    lastReal = realDelta;
    steadyFrames = 0;
  } else if (steadyFrames < STEADY_TO_PARK) {
    ++steadyFrames;
  }
  ++frame;
  // Those woken since the last frame, then those due now, each run oldest first.
  std::sort(woken.begin(), woken.end(), ById);
  const std::size_t wokenBefore = woken.size();
  while (!parkedHeap.empty() && parkedHeap.front().due <= frame) {
    std::pop_heap(parkedHeap.begin(), parkedHeap.end());
    const Parking due = parkedHeap.back();
    parkedHeap.pop_back();
    if (!due.Current()) continue;
    due.runner->parked = false;
    CatchUp(*due.runner, frame - 1);
    woken.push_back(due.runner);
  }
  if (wokenBefore > 0 && wokenBefore < woken.size()) {
    merged.resize(woken.size());
    std::merge(woken.begin(), woken.begin() + static_cast<std::ptrdiff_t>(wokenBefore),
               woken.begin() + static_cast<std::ptrdiff_t>(wokenBefore), woken.end(), merged.begin(), ById);
    woken.swap(merged);
  }
  // The frame steps every tween made before it, oldest first.
  visit.resize(active.size() + woken.size());
  std::merge(active.begin(), active.end(), woken.begin(), woken.end(), visit.begin(), ById);
  visit.insert(visit.end(), fresh.begin(), fresh.end());
  active.clear();
  woken.clear();
  fresh.clear();
  inFrame = true;
  for (visiting = 0; visiting < visit.size(); ++visiting) {
    TweenRunner& t = *visit[visiting];
    if (t.clock.dead) continue;
    if (t.clock.paused) {
      active.push_back(&t);
      continue;
    }
    const float dt = t.clock.ignoreTimeScale ? realDelta : scaledDelta;
    if (!Step(t, dt)) {
      KeepOrPark(t, dt);
    } else if (!t.clock.dead) {
      active.push_back(&t);
    }
  }
  inFrame = false;
  visit.clear();
  --tickDepth;
  Compact();
}

void Tweens::SetParking(bool allowed) {
  parkingAllowed = allowed;
  if (!parkingAllowed) UnparkAll();
}

std::size_t Tweens::Count() {
  return static_cast<std::size_t>(
      std::count_if(all.begin(), all.end(), [](const TweenRunner* t) { return !t->clock.dead; }));
}

void Tweens::Reset() {
  for (auto* list : {&all, &spare, &active, &fresh, &woken, &merged, &visit, &matched}) list->clear();
  storage.clear();
  parkedHeap.clear();
  parkedUnseen.clear();
  frame = 0;
  lastScaled = lastReal = -1;
  steadyFrames = 0;
  parkingAllowed = true;
  inFrame = false;
  tickDepth = 0;
  deadCount = 0;
}

}  // namespace vel
