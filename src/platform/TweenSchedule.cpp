#include "platform/TweenSchedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/KeptAnswers.h"
#include "platform/Region.h"
#include "platform/RepeatedSum.h"
#include "platform/SlotRing.h"
#include "platform/TweenRunner.h"

namespace vel {

namespace {

// What the next frame looks at, each list oldest first: the tweens that act
// or may, those made since the last frame began, those woken since.
// Each entry carries the tween's id, so that putting them in order reads no
// tween, and its slot, so that its due node can be asked for ahead.
struct Entry {
  int id;
  std::uint32_t slot;
  TweenRunner* tween;
};
std::vector<Entry> active, fresh, woken;
std::vector<Entry> joining;  // woken and fresh, in order, as a frame begins
// This frame's tweens in the order they step; it may grow behind the one
// stepping when a tween is woken in the middle.
std::vector<Entry> visit;
std::size_t visiting = 0;
bool inFrame = false;
int newestMade = 0;     // the id of the last tween made
int newestAtStart = 0;  // and of the last one made before this frame began

// Tweens set aside, listed by the frame they are due in, a frame's list at
// `frame % DUE_FRAMES`; none is set aside for longer than the ring is round.
// The lists run through a node for each runner, by its slot, with what
// walking them and bringing the clocks up read: they are walked without
// touching the runners, which have mostly left the cache by the time they are due.
constexpr std::int64_t DUE_FRAMES = 1024;
struct alignas(64) DueNode {
  TweenRunner* tween = nullptr;
  const Transform* moves = nullptr;  // asked for with the runner when it is due
  const Region* unseenIn = nullptr;  // set aside because nobody sees it there, not because it waits
  std::int64_t dueFrame = 0;         // the first frame in which it may act
  std::int64_t parkedThrough = 0;    // the last frame whose time its clock holds
  double dueClock = 0;               // its delay or time passed at the end of the frame before it is due
  TweenRuns dueRuns;                 // and the run it is in then
  float parkedStep = 0;              // the time each of those frames adds
  int id = 0;
};
static_assert(sizeof(DueNode) == 64, "a due node fills one cache line");
std::vector<DueNode> nodes;
SlotRing<DUE_FRAMES> dueIn;

std::int64_t frame = 0;  // frames stepped
float lastScaled = -1, lastReal = -1;
int steadyFrames = 0;  // frames in a row with the same frame time
// Setting aside saves nothing while frame times vary: a change wakes every tween set aside.
constexpr int STEADY_TO_PARK = 4;
constexpr std::int64_t SHORTEST_PARK = 2;
constexpr std::size_t PREFETCH_AHEAD = 4;
bool parkingAllowed = true;
bool hooked = false;

constexpr auto ById = [](const Entry& a, const Entry& b) { return a.id < b.id; };

// Asks for the first `lines` cache lines of a runner, which the frame reads soon.
void AskFor(const TweenRunner& t, std::size_t lines) {
  for (std::size_t line = 0; line < lines; ++line)
    __builtin_prefetch(reinterpret_cast<const char*>(&t) + 64 * line);
}
Entry Of(TweenRunner& t) { return {t.id, t.slot, &t}; }

// What the frames ahead make of a clock. Many tweens wait or run the same
// times from the same start, so the last answers are kept for the next asking.
template <class T>
T Ahead(T clock, T step, std::int64_t frames) {
  static KeptAnswers<T, 3> sums;
  return sums.Of({Word(clock), Word(step), Word(frames)}, [&] { return AddRepeatedly(clock, step, frames); });
}

// Frames of dt until the run going on ends, the frame that ends it counted,
// from `passed` into it; past `most`, most + 1. With the clock after the
// frames before that one, and after that one too when it is within `most`.
struct RunEnd {
  std::int64_t frames;
  double before, after;
};
RunEnd FramesToRunEnd(double passed, float duration, float dt, std::int64_t most) {
  const double step = dt;
  const auto over = [&](double clock) { return duration - clock <= 1e-6; };
  if (most < 1) return {most + 1, passed, passed};
  // The sums only grow, so the first frame over lies next to the estimate.
  const double estimate = std::floor((duration - 1e-6 - passed) / dt) + 1;
  if (estimate > static_cast<double>(most) + 1) {
    const double atMost = Ahead(passed, step, most);
    if (!over(atMost)) return {most + 1, atMost, atMost};
  }
  std::int64_t frames = std::clamp(static_cast<std::int64_t>(estimate), std::int64_t{1}, most);
  // Each next clock is one more addition of the same step, as a frame makes it.
  double before = Ahead(passed, step, frames - 1);
  double at = before + step;
  if (over(at)) {
    while (frames > 1 && over(before)) {
      --frames;
      at = before;
      before = Ahead(passed, step, frames - 1);
    }
    return {frames, before, at};
  }
  for (; frames < most; ++frames) {
    const double next = at + step;
    if (over(next)) return {frames + 1, at, next};
    at = next;
  }
  return {most + 1, at, at};
}

// Keeps time out of sight for `frames` frames of dt, through the ends of runs
// other than the last, as stepping each frame does.
void KeepTimeUnseen(TweenRunner& t, float dt, std::int64_t frames) {
  TweenClock& c = t.clock;
  while (frames > 0) {
    const RunEnd end = FramesToRunEnd(c.passed, c.duration, dt, frames);
    const std::int64_t toEnd = end.frames;
    c.passed = toEnd > frames ? end.before : end.after;
    if (toEnd > frames) return;
    t.runs.Next();
    StartNextRun(c);
    frames -= toEnd;
  }
}

// How long a tween may be set aside, and its clock and run once it is due.
struct ParkPlan {
  std::int64_t frames = 0;
  double dueClock = 0;
  TweenRuns dueRuns;
};

// A delay of frames of dt, worked out on the very sums they will make; the
// run is the caller's to fill in.
ParkPlan PlanWait(float delay, float dt) {
  static KeptAnswers<ParkPlan, 2> plans;
  return plans.Of({Word(delay), Word(dt)}, [&] {
    ParkPlan plan;
    const auto keepsTime = [&] {
      const float left = Ahead(delay, -dt, plan.frames);
      plan.dueClock = left;
      return left > 1e-6f;
    };
    // Rounding makes the sums run a frame longer or shorter than the estimate,
    // unless they drift far: try one more, then fewer, then halve.
    const auto estimate = static_cast<std::int64_t>(std::floor((delay - 1e-6) / dt)) + 1;
    plan.frames = std::min(estimate, DUE_FRAMES - 1);
    for (int tries = 0; plan.frames >= SHORTEST_PARK && !keepsTime(); ++tries)
      plan.frames = tries < 3 ? plan.frames - 1 : plan.frames / 2;
    return plan;
  });
}

// Where a tween out of sight stands after the frames it surely only keeps
// time for, at most `most`: the ends of its runs go by unseen, all but the
// last one's, which shows. A frame that would end two runs at once is left to
// a step.
ParkPlan PlanUnseen(double passed, float duration, TweenRuns runs, float dt) {
  static KeptAnswers<ParkPlan, 4> plans;
  const std::uint64_t runWord = static_cast<std::uint64_t>(runs.loop) | (runs.backwards ? 0x100u : 0u) |
                                Word(static_cast<std::uint32_t>(runs.left)) << 32;
  return plans.Of({Word(passed), Word(duration), Word(dt), runWord}, [&] {
    const std::int64_t most = DUE_FRAMES - 1;
    ParkPlan plan{0, passed, runs};
    while (true) {
      const std::int64_t left = most - plan.frames;
      const RunEnd end = FramesToRunEnd(plan.dueClock, duration, dt, left);
      const std::int64_t toEnd = end.frames;
      const bool crosses = toEnd <= left && !plan.dueRuns.Last();
      const double carried = crosses ? std::max(0.0, end.after - duration) : 0.0;
      if (!crosses || duration - carried <= 1e-6) {
        // Kept up to the frame before the end, or to `left` when it ends later.
        plan.dueClock = end.before;
        plan.frames += std::min(toEnd - 1, left);
        return plan;
      }
      plan.dueClock = carried;
      plan.dueRuns.Next();
      plan.frames += toEnd;
    }
  });
}

// Brings a clock set aside up to the end of frame `through`: each frame kept time only.
void CatchUp(TweenRunner& t, std::int64_t through) {
  DueNode& node = nodes[t.slot];
  const std::int64_t frames = through - node.parkedThrough;
  if (frames <= 0) return;
  TweenClock& c = t.clock;
  if (c.delay > 0) {
    const bool due = through == node.dueFrame - 1;  // worked out when it was set aside
    c.delay = due ? static_cast<float>(node.dueClock) : AddRepeatedly(c.delay, -node.parkedStep, frames);
  } else if (through == node.dueFrame - 1) {
    t.clock.passed = node.dueClock;
    t.runs = node.dueRuns;
  } else {
    KeepTimeUnseen(t, node.parkedStep, frames);
  }
  node.parkedThrough = through;
}

void LeaveLists(TweenRunner& t) {
  dueIn.Leave(t.slot, nodes[t.slot].dueFrame);
  t.parked = false;
}

// Wakes a tween set aside so that it steps as if it had never been: in this
// frame still, if its turn has not come yet.
void Unpark(TweenRunner& t) {
  LeaveLists(t);
  // One made in this very frame steps from the next one.
  if (inFrame && t.id > visit[visiting].id && t.id <= newestAtStart) {
    CatchUp(t, frame - 1);
    visit.insert(
        std::upper_bound(visit.begin() + static_cast<std::ptrdiff_t>(visiting) + 1, visit.end(), Of(t), ById),
        Of(t));
  } else {
    CatchUp(t, frame);
    woken.push_back(Of(t));
  }
}

// Regions come into sight seldom, a row at a time: looking through every
// tween set aside then costs less than keeping lists by region all along.
void OnRegionSeen(const Region& region) {
  for (std::int64_t due = 0; due < DUE_FRAMES; ++due) {
    for (std::uint32_t slot = dueIn.First(due); slot != dueIn.NONE;) {
      const DueNode& node = nodes[slot];
      slot = dueIn.Next(slot);
      if (node.unseenIn == &region) Unpark(*node.tween);
    }
  }
}

void Park(TweenRunner& t, float dt, std::int64_t frames, double dueClock, TweenRuns dueRuns) {
  t.parked = true;
  const std::int64_t due = frame + frames + 1;
  nodes[t.slot] = {.tween = &t,
                   .moves = t.transform,
                   .unseenIn = t.clock.delay <= 0 ? t.clock.within : nullptr,
                   .dueFrame = due,
                   .parkedThrough = frame,
                   .dueClock = dueClock,
                   .dueRuns = dueRuns,
                   .parkedStep = dt,
                   .id = t.id};
  dueIn.Join(t.slot, due);
}

// A tween whose next frames only keep time is set aside through those that
// surely do, worked out on the very sums they will make; false when there
// are too few of them.
bool TryPark(TweenRunner& t, float dt) {
  const TweenClock& c = t.clock;
  ParkPlan plan;
  if (parkingAllowed && steadyFrames >= STEADY_TO_PARK && dt > 0) {
    if (c.delay > 0) {
      plan = PlanWait(c.delay, dt);
      plan.dueRuns = t.runs;
    } else if (c.duration > 0) {
      plan = PlanUnseen(c.passed, c.duration, t.runs, dt);
    }
  }
  if (plan.frames < SHORTEST_PARK) return false;
  Park(t, dt, plan.frames, plan.dueClock, plan.dueRuns);
  return true;
}

void KeepOrPark(TweenRunner& t, float dt) {
  if (!TryPark(t, dt)) active.push_back(Of(t));
}

}  // namespace

void TweenSchedule::Add(TweenRunner& t) {
  if (!hooked) {
    hooked = true;
    Region::OnSeen.Add(&dueIn, OnRegionSeen);
  }
  fresh.push_back(Of(t));
  newestMade = t.id;
}

void TweenSchedule::Wait(TweenRunner& t) {
  // While frame times hold steady the next frame's is known.
  if (fresh.empty() || fresh.back().tween != &t || t.clock.delay <= 0) return;
  if (TryPark(t, t.clock.ignoreTimeScale ? lastReal : lastScaled)) fresh.pop_back();
}

void TweenSchedule::Wake(TweenRunner& t) {
  if (t.parked) Unpark(t);
}

void TweenSchedule::Remove(TweenRunner& t) {
  if (t.parked) LeaveLists(t);
}

void TweenSchedule::WakeAll() {
  for (std::int64_t due = 0; due < DUE_FRAMES; ++due) {
    while (dueIn.First(due) != dueIn.NONE) Unpark(*nodes[dueIn.First(due)].tween);
  }
}

void TweenSchedule::SetParking(bool allowed) {
  parkingAllowed = allowed;
  if (!parkingAllowed) WakeAll();
}

void TweenSchedule::Frame(float scaledDelta, float realDelta, StepFunction step) {
  if (scaledDelta != lastScaled || realDelta != lastReal) {
    WakeAll();
    lastScaled = scaledDelta;
    lastReal = realDelta;
    steadyFrames = 0;
  } else if (steadyFrames < STEADY_TO_PARK) {
    ++steadyFrames;
  }
  ++frame;
  // The whole list of those due leaves at once. Their runners are asked for
  // while the list is walked, and read once it is.
  const std::size_t firstDue = woken.size();
  dueIn.TakeAll(frame, [](std::uint32_t slot) {
    const DueNode& node = nodes[slot];
    AskFor(*node.tween, sizeof(TweenRunner) / 64);
    if (node.moves) __builtin_prefetch(node.moves);
    woken.push_back({node.id, slot, node.tween});
  });
  for (std::size_t i = firstDue; i < woken.size(); ++i) {
    TweenRunner& t = *woken[i].tween;
    t.parked = false;
    CatchUp(t, frame - 1);
  }
  // The frame steps every tween made before it, oldest first. Those woken
  // come in any order, and may be newer than some made since the last frame:
  // one set aside as it was made. The other lists are in order already.
  std::sort(woken.begin(), woken.end(), ById);
  joining.resize(woken.size() + fresh.size());
  std::merge(woken.begin(), woken.end(), fresh.begin(), fresh.end(), joining.begin(), ById);
  visit.resize(active.size() + joining.size());
  std::merge(active.begin(), active.end(), joining.begin(), joining.end(), visit.begin(), ById);
  active.clear();
  woken.clear();
  fresh.clear();
  inFrame = true;
  newestAtStart = newestMade;
  for (visiting = 0; visiting < visit.size(); ++visiting) {
    // The runners are far apart in memory: each is asked for a few turns
    // early, and what it moves a little later, once the runner is in.
    if (visiting + PREFETCH_AHEAD < visit.size()) {
      const Entry& ahead = visit[visiting + PREFETCH_AHEAD];
      AskFor(*ahead.tween, 2);
      __builtin_prefetch(&nodes[ahead.slot], 1);  // written if it is set aside
    }
    if (visiting + PREFETCH_AHEAD / 2 < visit.size()) {
      if (const Transform* moved = visit[visiting + PREFETCH_AHEAD / 2].tween->transform)
        __builtin_prefetch(moved);
    }
    TweenRunner& t = *visit[visiting].tween;
    const TweenClock& c = t.clock;
    if (c.dead) continue;
    if (!c.paused) {
      const float dt = c.ignoreTimeScale ? realDelta : scaledDelta;
      const int id = t.id;
      step(t, dt);
      // Ended, its runner may already move a tween made since.
      if (c.dead || t.id != id) continue;
      // Waiting, or out of sight with its run going on, it only keeps time from here.
      if (!c.paused && (c.delay > 0 || (c.started && Unseen(c)))) {
        KeepOrPark(t, dt);
        continue;
      }
    }
    active.push_back(Of(t));
  }
  inFrame = false;
  visit.clear();
}

void TweenSchedule::DropFinished() {
  for (auto* list : {&active, &fresh, &woken}) {
    list->erase(
        std::remove_if(list->begin(), list->end(), [](const Entry& e) { return e.tween->clock.dead; }),
        list->end());
  }
}

void TweenSchedule::Reserve(std::size_t count) {
  for (auto* list : {&active, &fresh, &visit}) list->reserve(count);
  if (nodes.size() < count) {
    nodes.resize(count);
    dueIn.Resize(count);
  }
  for (auto* list : {&woken, &joining}) list->reserve(2 * count);
}

void TweenSchedule::Reset() {
  for (auto* list : {&active, &fresh, &woken, &visit, &joining}) list->clear();
  dueIn.Clear();
  nodes.clear();
  frame = 0;
  lastScaled = lastReal = -1;
  steadyFrames = 0;
  parkingAllowed = true;
  inFrame = false;
  newestMade = newestAtStart = 0;
}

}  // namespace vel
