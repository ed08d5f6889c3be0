#pragma once
#include <cstddef>

namespace vel {

struct TweenRunner;

// Which tweens a frame steps, and in what order: every tween made before the
// frame, oldest first, as if each were looked at every frame. While frame
// times hold steady, a tween that only waits, or keeps time where nobody sees
// it, is set aside until the frame it may act in, and its clock is brought up
// to that frame to the bit. A region coming into sight, a pause, a changed
// setting or a change of frame time wakes the ones it concerns.
class TweenSchedule {
 public:
  using StepFunction = void (*)(TweenRunner&, float dt);

  // A tween just made steps from the next frame on.
  static void Add(TweenRunner& t);
  // A tween made to wait may be set aside before its first frame.
  static void Wait(TweenRunner& t);
  // A tween whose clock settings change comes back to be looked at.
  static void Wake(TweenRunner& t);
  // A finished tween leaves the lists of those set aside.
  static void Remove(TweenRunner& t);
  static void Frame(float scaledDelta, float realDelta, StepFunction step);
  // Wakes every tween set aside, each brought up to where it would be now.
  static void WakeAll();
  static void SetParking(bool allowed);
  // Forgets finished tweens before their runners are put away.
  static void DropFinished();
  // Room for count tweens, so that no list grows in play.
  static void Reserve(std::size_t count);
  static void Reset();
};

}  // namespace vel
