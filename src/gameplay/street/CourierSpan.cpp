/*
 * Measures the courier's collider, shares the result through one cache and tells a row whether its
 * z stretch lies near it.
 */
#include "gameplay/street/CourierSpan.h"

#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace vel {

float CourierSpan::NearDistance() { return GameManager::ROAD_DEPTH; }

bool CourierSpan::Near(float rowMinZ, float rowMaxZ) const {
  if (!known) return true;
  // With a courier at z 3 to 5 and a distance of 4, rows reaching into -1 to 9 are near, ends
  // included.
  return rowMaxZ >= minZ - NearDistance() && rowMinZ <= maxZ + NearDistance();
}

const CourierSpan& CourierSpanNow() {
  struct Cached {
    long frame = -1;
    const PlayerObject* player = nullptr;
    CourierSpan span;
  };
  static Cached cached;
  const PlayerObject* player = GameManager::Exists() ? GameManager::Instance().playerObject : nullptr;
  // The player is part of the key, so a courier replaced within a frame is measured again.
  if (cached.frame == Time::frameCount && cached.player == player) return cached.span;
  cached = {Time::frameCount, player, {}};
  if (player && player->playerGroupCollider) {
    const BoxCollider::Bounds b = player->playerGroupCollider->WorldBounds();
    cached.span = {true, b.min.z, b.max.z, b.min.x, b.max.x};
  }
  return cached.span;
}

}  // namespace vel
