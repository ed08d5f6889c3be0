#pragma once
#include <vector>

namespace vel {

// What the bot sees of the street, in world units, at the moment it decides.
struct SeenCar {
  float minX, maxX, minZ, maxZ;
  float velocityX;
};

struct SeenRiver {
  float minZ, maxZ;
  // Seconds into the bridge's 4.8 s cycle, as far as the bot can tell.
  float phase;
};

struct SeenCourier {
  float z;
  float backDepth, frontDepth;  // extent of its body behind (-z) and ahead (+z) of z
  float halfWidth;
  int direction;  // -1 towards -z, +1 towards +z
  float speed;
  float limitUp, limitDown;
  bool running;  // false while it waits for its first tap
  bool safeFromCars, safeFromRivers;
};

// Looks a short while ahead and tells whether a tap now keeps the courier
// out of trouble, and whether it brings it closer to where it wants to go.
class AutoplayPlanner {
 public:
  static constexpr float HORIZON = 1.6f;
  static constexpr float STEP = 1.0f / 30.0f;
  static constexpr float BRIDGE_CYCLE = 4.8f;
  // Part of the cycle in which the sunk bridge drops the courier, with a margin.
  static constexpr float BRIDGE_DANGER_FROM = 3.1f;
  static constexpr float BRIDGE_DANGER_TO = 4.5f;
  static constexpr float MARGIN = 0.35f;

  // Seconds until the first hit when the courier runs in `direction` from
  // now and turns once after `reverseAfter` seconds (negative: never);
  // HORIZON or more when nothing is hit.
  static float TimeToHit(const SeenCourier& courier, int direction, float reverseAfter,
                         const std::vector<SeenCar>& cars, const std::vector<SeenRiver>& rivers);
  // Longest safe look-ahead over every single later turn.
  static float BestTimeToHit(const SeenCourier& courier, int direction, const std::vector<SeenCar>& cars,
                             const std::vector<SeenRiver>& rivers);
  // Whether something spanning minZ..maxZ can come within reach of the
  // courier's body during the look-ahead, whichever way it runs; leaving out
  // what cannot changes no answer and saves looking at it.
  static bool InReach(const SeenCourier& courier, float minZ, float maxZ);
  // wantedDirection 0 means either way is fine.
  static bool ShouldTap(const SeenCourier& courier, int wantedDirection, const std::vector<SeenCar>& cars,
                        const std::vector<SeenRiver>& rivers);
};

}  // namespace vel
