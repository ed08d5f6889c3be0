#pragma once
// The tween runner's own parts, shared by the files that make, step and
// schedule tweens; callers use platform/Tween.h.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Easing.h"
#include "platform/Tween.h"

namespace vel {

class Region;
class SceneObject;
class Transform;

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

// Which run of its loops a tween is in, and what follows when one ends.
struct TweenRuns {
  enum class Loop : std::uint8_t { NONE, PING_PONG, REPEAT } loop = Loop::NONE;
  bool backwards = false;
  int left = 0;  // <= 0 with a loop set: for ever

  // Whether the run going on is the tween's last.
  bool Last() const;
  // A run other than the last is over: the next one begins.
  void Next();
};

// The time a frame ran past the end of a run counts towards the next run, so
// loops keep their period whatever the frame rate.
void StartNextRun(TweenClock& c);

// What few tweens need: colours, callbacks other than the one on completion.
// Kept apart, so that the many tweens without them use fewer cache lines.
struct TweenExtras {
  Color* color = nullptr;
  Color fromColor, toColor;
  std::function<void(float)> applyFloat;
  std::function<void(glm::vec3)> applyVector;
  std::function<void(Color)> applyColor;
  std::function<void()> onStart;
  std::function<void(float)> onUpdate;
};

// One running tween. Its start values are taken when it starts moving, after
// its delay, so chained tweens begin from where the previous one left off.
// What every frame and every waking reads comes first, so that they touch
// few of its cache lines; the callbacks come last.
struct alignas(64) TweenRunner : TweenDesc {
  using TweenDesc::id;
  // Set aside: a tween that only keeps time for the frames to come (it waits,
  // or nobody sees it) is not looked at again until it may act.
  bool parked = false;
  bool hasExtras = false;
  // Whether onComplete may be set: the many tweens without one never touch its cache line.
  bool hasOnComplete = false;
  Ease ease = Ease::LINEAR;
  Target target = Target::NONE;
  TweenClock clock;
  Transform* transform = nullptr;
  SceneObject* owner = nullptr;
  std::uint32_t slot = 0;  // its place among all runners, kept for good
  int axis = 0;
  TweenRuns runs;
  // Floats use x; Euler angles, positions and scales all three.
  glm::vec3 fromVector{0.0f}, toVector{0.0f};
  glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::function<void()> onComplete;

  // Its extras, made blank for it the first time they are asked for.
  TweenExtras& Extras();

  // Runners are made for good, each with its slot, and handed out by the caller.
  static void MakeMore(std::size_t count, std::vector<TweenRunner*>& into);
  static std::size_t Made();
  static TweenRunner& AtSlot(std::uint32_t slot);
  static void ForgetAll();

  // Each object's tweens, newest first. The links sit beside the runners, by
  // slot, so that a tween leaving the list touches its neighbours' links only.
  void JoinOwner();
  void LeaveOwner();
  static TweenRunner* NewestOf(const SceneObject& object);
  TweenRunner* OlderOfOwner() const;

  // Back to a blank runner. Done when it is taken again rather than when it
  // is put away: it is touched then anyway.
  void Clear();
};

// An object in a region that nothing has looked at lately is not seen: the
// tweens that only change how it looks keep time and end on time, but show
// only their ends.
bool Unseen(const TweenClock& c);

}  // namespace vel
