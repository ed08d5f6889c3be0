// How rows away from the courier rest through the frames in which nothing of
// theirs can leave, and what wakes them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "framework/GameState.h"
#include "gameplay/street/CourierSpan.h"
#include "gameplay/street/LaneTraffic.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace vel {

namespace {

// The rows in play in the order they update: they join as the street is
// built, each right after it is taken from its pool.
std::vector<LaneTraffic*> rowsInPlay;

// Where each row stands along the street, for finding those the courier comes near.
struct RowStretch {
  float minZ, maxZ;
  StreetObject* row;
};
std::vector<RowStretch> stretches;  // by minZ
float longestStretch = 0;
bool stretchesKnown = false;

std::uint32_t restingDelta = 0;  // the frame time the resting lanes count on
bool hooked = false;

// Long enough to mean until woken; a rest longer than the ring of the world's
// update slots only costs a glance each time round.
constexpr std::int64_t UNTIL_WOKEN = std::int64_t{1} << 40;

// Lanes: their steps change with the frame time and the game's state.
void WakeLanes() {
  for (LaneTraffic* traffic : rowsInPlay) {
    if (traffic->Row().carGroup) World::Wake(traffic->Row());
  }
}

void WakeEveryRow() {
  for (LaneTraffic* traffic : rowsInPlay) World::Wake(traffic->Row());
}

}  // namespace

void LaneTraffic::JoinRowsInPlay() {
  if (!hooked) {
    hooked = true;
    GameState::OnChanged.Add(&rowsInPlay, WakeLanes);
  }
  if (std::find(rowsInPlay.begin(), rowsInPlay.end(), this) == rowsInPlay.end()) rowsInPlay.push_back(this);
  stretchesKnown = false;
}

void LaneTraffic::LeaveRowsInPlay() {
  const auto at = std::find(rowsInPlay.begin(), rowsInPlay.end(), this);
  if (at == rowsInPlay.end()) return;
  const bool led = at == rowsInPlay.begin();
  rowsInPlay.erase(at);
  stretchesKnown = false;
  // The next one leads from now on, so it may not rest.
  if (led && !rowsInPlay.empty()) World::Wake(rowsInPlay.front()->row);
}

// The first row updates before the others: it wakes those the courier has
// come near before they would see it, every row while there is no courier
// to be near, and the lanes when the frame time changes.
void LaneTraffic::LeadRowsInPlay() const {
  if (rowsInPlay.empty() || rowsInPlay.front() != this) return;
  const CourierSpan& courier = CourierSpanNow();
  const std::uint32_t delta = std::bit_cast<std::uint32_t>(Time::deltaTime);
  if (!courier.known) return WakeEveryRow();
  if (delta != restingDelta) {
    restingDelta = delta;
    WakeLanes();
  }
  if (!stretchesKnown) {
    stretches.clear();
    longestStretch = 0;
    for (const LaneTraffic* traffic : rowsInPlay) {
      if (!traffic->placed) continue;  // not updated yet, so not resting
      stretches.push_back({traffic->nearMinZ, traffic->nearMaxZ, &traffic->row});
      longestStretch = std::max(longestStretch, traffic->nearMaxZ - traffic->nearMinZ);
    }
    std::sort(stretches.begin(), stretches.end(),
              [](const RowStretch& a, const RowStretch& b) { return a.minZ < b.minZ; });
    // Rows taken in this frame place themselves as they first update.
    stretchesKnown = stretches.size() == rowsInPlay.size();
  }
  const float reach = CourierSpan::NearDistance();
  const auto first = std::partition_point(stretches.begin(), stretches.end(), [&](const RowStretch& s) {
    return s.minZ < courier.minZ - reach - longestStretch;
  });
  for (auto s = first; s != stretches.end() && s->minZ <= courier.maxZ + reach; ++s) {
    if (courier.Near(s->minZ, s->maxZ)) World::Wake(*s->row);
  }
}

// A lane asleep in a frame in which nothing could leave does only this much:
// one more step of the same size, the same for all its cars and pickups. It
// can skip the frames until its fronts may leave and count them afterwards.
void LaneTraffic::RestUntilFrontsMayLeave(const glm::vec3& move) {
  // The first row never rests: it wakes the others. A step other than the
  // one last reckoned with needs a look at the fronts first.
  if (rowsInPlay.empty() || rowsInPlay.front() == this || move != reckonedMove) return;
  const std::int64_t restFrames = nextLookAtFront - steps - 1;
  if (restFrames <= 0) return;
  resting = true;
  passesCounted = World::PassesOver(row) + 1;
  World::Rest(row, restFrames);
}

// A row with no traffic does nothing but tell its region whether the courier
// is near: away from it, it rests until the courier comes.
void LaneTraffic::RestWhileAway() {
  if (rowsInPlay.empty() || rowsInPlay.front() == this) return;
  World::Rest(row, UNTIL_WOKEN);
}

// Each frame rested through would have added the same step to the lag.
void LaneTraffic::CountRestedFrames() {
  if (!resting) return;
  const std::int64_t frames = World::PassesOver(row) - passesCounted;
  if (frames <= 0) return;
  passesCounted += frames;
  OweSteps(frameMove, frames);
}

}  // namespace vel
