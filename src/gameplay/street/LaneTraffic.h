#pragma once
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "gameplay/street/LaneEdge.h"
#include "platform/Region.h"

namespace vel {

class LaneObject;
class StreetObject;
class Transform;

// How a row's cars and pickups keep to the traffic rules at the cost of
// only what can be seen. The rules: every frame each car and pickup of a lane
// moves by the lane's step; a taken pickup or a knocked car drops out; one
// past the far edge goes back to its pool.
//
// What it does instead: a lane away from the courier moves only the objects
// that may leave this frame and the rearmost car when a new one is placed
// behind it; the others owe their steps and make them, summed to the bit,
// when anyone looks (drawing, the bot, the next car placed behind). Near the
// courier it moves everything that may reach it, and sets the triggers of
// the rest aside. A row in which nothing can happen rests its updates until
// its fronts may leave, the courier comes near, or the frame time or the
// game's state changes; its region sleeps while the courier is away. A car
// or pickup is drawn only once the drawing's look finds it in sight or the
// courier may meet it, so the queue beyond the entry edge is never drawn.
//
// What it promises: every position, every list, every return to a pool and
// so every random draw come out as if everything moved every frame, and
// whatever reads a car or pickup through Look, LookAtFront or the drawing
// finds it where the rules put it.
class LaneTraffic {
 public:
  explicit LaneTraffic(StreetObject& row) : row(row) {}
  StreetObject& Row() const { return row; }

  // The row is set up, facing its travel (a unit quaternion), before its cars are made.
  void Begin(const glm::quat& facing);
  // Its cars are made: the lists keep the room they have from now on.
  void Started();
  // The row goes back to its pool.
  void End();
  // The row is disabled: it neither wakes the others nor rests.
  void OutOfPlay();
  // A frame in which the lanes stand still.
  void StandStill();
  // A frame of traffic: every car and pickup moves `distance` along the lane,
  // those that dropped out or left are gone from the lists, and `replace`
  // runs once for each car that left, after the cars that left are returned.
  template <class Replace>
  void Move(float distance, Replace&& replace) {
    if (!FrameBegins()) return;
    const std::size_t left = MoveAndReturnLeavers(distance);
    for (std::size_t i = 0; i < left; ++i) replace();
    Settle();
  }
  // A car or pickup joins the lane now: its steps count from here.
  void Join(LaneObject& object) const;
  // Where the rearmost car stands now, for placing one behind it; the lane has a car.
  const glm::vec3& RearmostCarPosition() const;

  // Brings every car and pickup up to now.
  void Look();
  // Shows the cars and pickups that may be within the sight, brought up to
  // now: the shown ones stand in front of the others, so this walks from the
  // front to the first one beyond the sight on the entry side.
  void ShowInSight(const Region::Sight& sight);
  // Brings the cars up to now from the front, handing each to `seen` in turn,
  // until `seen` returns false: the cars behind that one keep their lag.
  template <class Car, class Seen>
  void LookAtFront(const std::vector<Car*>& cars, Seen&& seen) {
    CountRestedFrames();
    for (Car* car : cars) {
      CatchUp(*car, *car->carTransform);
      if (!seen(*car)) return;
    }
  }

 private:
  // The rows in play wake and rest one another (LaneTrafficRest.cpp).
  void JoinRowsInPlay();
  void LeaveRowsInPlay();
  void LeadRowsInPlay() const;
  void RestUntilFrontsMayLeave(const glm::vec3& move);
  void RestWhileAway();
  void CountRestedFrames();

  // The part of each frame every row does; false when it has no lane to move.
  bool FrameBegins();
  bool NearCourier();
  std::size_t MoveAndReturnLeavers(float distance);
  // Near the courier; just woken, when it was not the frame before.
  std::size_t MoveNear(const glm::vec3& move, bool justWoken);
  std::size_t MoveAsleep(const glm::vec3& move);
  // After the replacements: their triggers, or the rest until the fronts may leave.
  void Settle();
  // Whether contacts pass over the object's trigger: this lane's word that
  // nothing that moves can reach it now.
  void SetTriggerAside(LaneObject& object, bool aside);
  bool FarOff(const Transform& t) const;
  // The step every car and pickup of the lane makes this frame, along the travel.
  const glm::vec3& FrameMove(float distance);
  // Those not moved now owe `count` more steps of `move`; true when that
  // begins a new run of the lag.
  bool OweSteps(const glm::vec3& move, std::int64_t count);
  // Moves the object by the steps it has not made yet.
  void CatchUp(LaneObject& object, Transform& t) const;
  bool HasLeft(const Transform& t) const;
  std::int64_t StepsBeforeAnyCanLeave(const glm::vec3& move);
  template <class Object>
  void ShowFromFront(const std::vector<Object*>& objects, float entryBound, const glm::mat4& groupToRow);

  StreetObject& row;
  // The steps some objects have not made: each run moved by `move` up to step `until`.
  struct TrafficRun {
    glm::vec3 move;
    std::int64_t until;
  };
  std::vector<TrafficRun> lag;
  std::int64_t steps = 0;            // since the row was set up
  std::int64_t nextLookAtFront = 0;  // while asleep, nothing can leave before this step...
  glm::vec3 reckonedMove{0.0f};      // ...as long as each step is this one
  glm::quat facing{1, 0, 0, 0};
  // The last frame's step and the distance it was worked out from.
  glm::vec3 frameMove{0.0f};
  float frameDistance = 0;
  bool frameMoveKnown = false;
  bool placed = false;             // the row's matrix and its stretch along z are known
  bool resting = false;            // a lane resting, with frames to count
  bool near = false;               // the courier is near this frame
  bool movedNear = false;          // its traffic last moved near the courier
  bool lookedAtFronts = false;     // asleep, it looked at its fronts this frame
  std::int64_t passesCounted = 0;  // update passes whose frames it has counted
  LaneEdge farEdge;                // the lane's car group placement and direction
  float nearMinZ = 0, nearMaxZ = 0;
  // This frame's reach of the courier, and what the lists held before the replacements.
  bool courierKnown = false;
  float reachFrom = 0;
  std::size_t carsBefore = 0, pickupsBefore = 0;
};

}  // namespace vel
