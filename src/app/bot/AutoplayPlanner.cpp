/*
 * Decides on a tap by simulating the courier's run in small steps. TimeToHit plays out one path
 * with at most one chosen turn, BestTimeToHit tries many turn times and keeps the longest, and
 * ShouldTap compares running on with turning now. All of it works on the values passed in and
 * keeps no state.
 */
#include "app/bot/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

namespace vel {

namespace {

// Both ends count as danger. Phase 2.0 looked at 1.2 seconds ahead is 3.2 and live; phase 4.7 at
// 0.2 ahead wraps to 0.1 and is not.
bool RiverLive(const SeenRiver& river, float t) {
  const float p = std::fmod(river.phase + t, AutoplayPlanner::BRIDGE_CYCLE);
  return p >= AutoplayPlanner::BRIDGE_DANGER_FROM && p <= AutoplayPlanner::BRIDGE_DANGER_TO;
}

}  // namespace

bool AutoplayPlanner::InReach(const SeenCourier& courier, float minZ, float maxZ) {
  // The look-ahead runs a step past HORIZON at most; the slack covers the
  // rounding of its running sum many times over.
  constexpr float SLACK = 1.0f;
  // At speed 6 this is 9.8 + 0.35 + 1, or 11.15 units beyond the body each way.
  const float run = std::abs(courier.speed) * (HORIZON + STEP) + MARGIN + SLACK;
  return maxZ >= courier.z - courier.backDepth - run && minZ <= courier.z + courier.frontDepth + run;
}

float AutoplayPlanner::TimeToHit(const SeenCourier& courier, int direction, float reverseAfter,
                                 const std::vector<SeenCar>& cars, const std::vector<SeenRiver>& rivers) {
  float z = courier.z;
  int d = direction;
  for (float t = 0; t < HORIZON; t += STEP) {
    if (courier.running) {
      // Picks the first step at or past reverseAfter: 0.05 turns at t = 0.067.
      if (reverseAfter >= 0 && t >= reverseAfter && t - STEP < reverseAfter) d = -d;
      z += static_cast<float>(d) * courier.speed * STEP;
      // At a limit the courier is clamped and sent back, whether or not it has used its turn.
      if (z > courier.limitUp) {
        z = courier.limitUp;
        d = -1;
      } else if (z < courier.limitDown) {
        z = courier.limitDown;
        d = 1;
      }
    }
    const float lowZ = z - courier.backDepth - MARGIN, highZ = z + courier.frontDepth + MARGIN;
    // Obstacles are judged at the end of the step but the hit is reported as its start, so a hit
    // in the first step returns 0.
    const float now = t + STEP;
    if (!courier.safeFromCars) {
      for (const SeenCar& car : cars) {
        if (car.maxZ < lowZ || car.minZ > highZ) continue;
        const float minX = car.minX + car.velocityX * now - MARGIN,
                    maxX = car.maxX + car.velocityX * now + MARGIN;
        if (maxX >= -courier.halfWidth && minX <= courier.halfWidth) return t;
      }
    }
    if (!courier.safeFromRivers) {
      for (const SeenRiver& river : rivers) {
        if (river.maxZ < lowZ || river.minZ > highZ) continue;
        if (RiverLive(river, now)) return t;
      }
    }
  }
  return HORIZON;
}

float AutoplayPlanner::BestTimeToHit(const SeenCourier& courier, int direction,
                                     const std::vector<SeenCar>& cars, const std::vector<SeenRiver>& rivers) {
  float best = TimeToHit(courier, direction, -1, cars, rivers);
  // Stops at the first path that stays clear to the horizon, since no later turn can beat it.
  for (float r = 0.1f; best < HORIZON && r < HORIZON; r += 0.1f)
    best = std::max(best, TimeToHit(courier, direction, r, cars, rivers));
  return best;
}

bool AutoplayPlanner::ShouldTap(const SeenCourier& courier, int wantedDirection,
                                const std::vector<SeenCar>& cars, const std::vector<SeenRiver>& rivers) {
  if (!courier.running) {
    // Waiting on the pavement is safe; start only when the way ahead is clear.
    SeenCourier moving = courier;
    moving.running = true;
    return BestTimeToHit(moving, courier.direction, cars, rivers) >= HORIZON;
  }
  const float keep = BestTimeToHit(courier, courier.direction, cars, rivers);
  const bool wantsTurn = wantedDirection != 0 && wantedDirection != courier.direction;
  if (keep >= HORIZON && !wantsTurn) return false;
  const float turn = BestTimeToHit(courier, -courier.direction, cars, rivers);
  // With the way ahead clear, a turn towards the goal is taken only if it is just as clear. In
  // danger, a tie keeps the course: 0.4 against 0.4 does not tap.
  if (keep >= HORIZON) return turn >= HORIZON;
  return turn > keep;
}

}  // namespace vel
