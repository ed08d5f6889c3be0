// The street-building half of the game session: which rows a level has, in
// which order, and where they stand.
#include <algorithm>
#include <cmath>

#include "gameplay/GameManager.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "pools/PoolManager.h"

namespace vel {

namespace {

using K = INGAME_OBJECT;

constexpr int DEMO_LEVEL = 9;
constexpr int DEMO_RIVERS_AND_PARKS = 4;

// A river needs a free row with no river on either side; the street's first and last rows have
// only one neighbour to check.
bool RiverFits(const std::vector<K>& rows, int at) {
  const int last = static_cast<int>(rows.size()) - 1;
  return rows[at] == K::NONE && (at == 0 || rows[at - 1] != K::RIVER) &&
         (at == last || rows[at + 1] != K::RIVER);
}

// Asked before each random draw, because the retry loop in CreateStreetOrder ends only if some row
// can still take a river.
bool AnyRiverFits(const std::vector<K>& rows) {
  for (int at = 0; at < static_cast<int>(rows.size()); ++at) {
    if (RiverFits(rows, at)) return true;
  }
  return false;
}

}  // namespace

// Rivers go in before parks because their placing rule is stricter; the rows left over become road
// once their neighbours are settled.
std::vector<INGAME_OBJECT> GameManager::CreateStreetOrder(int level, bool demoMode) {
  // An even L gives an odd number of rows, so the middle one has equally many on both sides: level
  // 9 gives L = 10, rows 0 to 10 and the middle at 5.
  const int L = level % 2 == 0 ? level : level + 1;
  std::vector<K> rows(static_cast<std::size_t>(L + 1), K::NONE);

  int rivers = 0;
  int parks = 0;
  if (demoMode) {
    rivers = Random::Range(0, DEMO_RIVERS_AND_PARKS + 1);
    parks = DEMO_RIVERS_AND_PARKS - rivers;
  } else {
    const int mid = L / 2;
    if (mid >= INIT_STREET_COUNT) {
      // The upper bound is exclusive, so parks cannot drop below zero. With mid = 5, rivers is 0
      // to 4 and both kinds together take 4 rows, leaving 6 for road.
      rivers = Random::Range(0, mid);
      parks = mid - 1 - rivers;
    }
    rows[static_cast<std::size_t>(mid)] = K::PAVEMENT_MIDDLE;
  }

  for (int r = 0; r < rivers; ++r) {
    // Rivers already spread out can leave no free row without a river beside
    // it; the rest of the water then becomes parkland rather than stall.
    if (!AnyRiverFits(rows)) {
      // With L = 12, rivers on 1, 4, 8 and 11 around the pavement on 6 leave no fit; a fifth
      // becomes a park, so the total is kept.
      parks += rivers - r;
      break;
    }
    int at = Random::Range(0, L + 1);
    while (!RiverFits(rows, at)) at = Random::Range(0, L + 1);
    rows[static_cast<std::size_t>(at)] = K::RIVER;
  }

  for (int p = 0; p < parks; ++p) {
    int at = Random::Range(0, L + 1);
    while (rows[static_cast<std::size_t>(at)] != K::NONE) at = Random::Range(0, L + 1);
    rows[static_cast<std::size_t>(at)] = K::PARK;
  }

  // Rows are rewritten in place: previous holds a final kind, while a road row ahead still reads
  // NONE. Three free rows, a park and one free row become ROAD_START, ROAD_MIDDLE, ROAD_END, PARK,
  // ROAD_SINGLE.
  K previous = K::NONE;
  for (int i = 0; i <= L; ++i) {
    K& row = rows[static_cast<std::size_t>(i)];
    if (row == K::NONE) {
      const bool runEnds = i == L || rows[static_cast<std::size_t>(i + 1)] != K::NONE;
      const bool roadOpen = previous == K::ROAD_START || previous == K::ROAD_MIDDLE;
      if (roadOpen) {
        row = runEnds ? K::ROAD_END : K::ROAD_MIDDLE;
      } else {
        row = runEnds ? K::ROAD_SINGLE : K::ROAD_START;
      }
    }
    previous = row;
  }
  return rows;
}

// StreetObject::Init draws a lane's car count from 2 up to this, inclusive: 3 through level 7, 4
// at levels 8 and 9.
int GameManager::GetMaxCarCountOnStreet() const {
  return std::max(3, static_cast<int>(std::floor(level * 0.5f)));
}

SceneObject* GameManager::CreateStreetPart(INGAME_OBJECT type, float zPosition) {
  SceneObject* part = PoolManager::Instance().GetInGameObject(type);
  if (!part) return nullptr;
  Transform& t = part->transform;
  t.SetParent(streetGroup, true);
  t.localScale = glm::vec3(1.0f);
  t.localRotation = glm::quat(1, 0, 0, 0);
  t.localPosition = {0, 0, zPosition};
  return part;
}

void GameManager::CreateStreet(bool demoMode) {
  // This overwrites the session's level, which GetMaxCarCountOnStreet reads too, so demo lanes get
  // at most 4 cars.
  if (demoMode) level = DEMO_LEVEL;
  streetObjects = CreateStreetOrder(level, demoMode);
  const int L = static_cast<int>(streetObjects.size()) - 1;
  // A demo street has neither pavement, so these must not keep pointing into an earlier street.
  middlePavement = endPavement = nullptr;
  middlePavementStreetObject = endPavementStreetObject = nullptr;

  startPavement = CreateStreetPart(demoMode ? K::PAVEMENT_DEMO : K::PAVEMENT_END_UP, 0);
  startPavementStreetObject = startPavement ? startPavement->GetComponent<StreetObject>() : nullptr;
  if (!demoMode && startPavementStreetObject) startPavementStreetObject->Init(K::NONE);

  // Stays 0 up to the middle pavement; the rows after it stand PAVEMENT_MIDDLE_DEPTH_HALF further
  // along negative z.
  float shift = 0;
  for (int i = 0; i <= L; ++i) {
    const K kind = streetObjects[static_cast<std::size_t>(i)];
    const float b = static_cast<float>(i) * ROAD_DEPTH;
    if (kind == K::PAVEMENT_MIDDLE) {
      middlePavement = CreateStreetPart(kind, -b);
      middlePavementStreetObject = middlePavement ? middlePavement->GetComponent<StreetObject>() : nullptr;
      if (middlePavementStreetObject && middlePavementStreetObject->deliveryItemReadyPosition) {
        deliveryItemReadyPosition = middlePavementStreetObject->deliveryItemReadyPosition;
        middlePavementStreetObject->Init(activeDeliveryObjectIngameObject);
      }
      shift = PAVEMENT_MIDDLE_DEPTH_HALF;
      continue;
    }
    SceneObject* row = CreateStreetPart(kind, -(shift + b));
    if (StreetObject* street = row ? row->GetComponent<StreetObject>() : nullptr) street->Init(K::NONE);
  }
  if (demoMode) return;

  // Counts all L + 1 row slots, the middle one included, plus the shift given to the rows after
  // it.
  const float rowsEnd = static_cast<float>(L + 1) * ROAD_DEPTH + PAVEMENT_MIDDLE_DEPTH_HALF;
  endPavement = CreateStreetPart(K::PAVEMENT_END_DOWN, -rowsEnd);
  endPavementStreetObject = endPavement ? endPavement->GetComponent<StreetObject>() : nullptr;
  if (endPavementStreetObject) endPavementStreetObject->Init(K::NONE);
  MOVEMENT_LIMIT_DOWN = -(rowsEnd + MOVEMENT_LIMIT_SAFE_AREA_OFFSET);
  // The lanes swap cars and pickups all through the run; their spares are made now.
  for (K kind : {K::CAR_GREEN, K::CAR_RED, K::CAR_WHITE, K::CAR_TAXI, K::COLLECTIBLE_COIN,
                 K::COLLECTIBLE_DRONE, K::COLLECTIBLE_SUPERMODE})
    PoolManager::Instance().KeepSpareInGame(kind);
}

}  // namespace vel
