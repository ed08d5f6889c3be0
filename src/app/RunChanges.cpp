/*
 * Carries out scripted changes to the game. Make picks the helper for the change's kind and raises
 * OnMade on success alone, so a listener never hears of a crash that was refused.
 */
#include "app/RunChanges.h"

#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/SceneObject.h"

namespace vel::run_changes {

namespace {

void SetCoins(std::int64_t amount) {
  DataManager& data = DataManager::Instance();
  // Emptied first, then filled: with 250 coins held and an amount of 40, 250 go out and 40 come
  // in.
  data.RemoveCurrency(data.GetCurrencyAmount(CURRENCY_TYPE::COINS), CURRENCY_TYPE::COINS, false);
  data.AddCurrency(static_cast<int>(amount), CURRENCY_TYPE::COINS, false);
}

// The first car of the street runs into the courier.
Status Crash() {
  GameManager& session = GameManager::Instance();
  if (!GameState::InPlay()) return Fail("crash: no run is being played");
  for (Transform* child : session.streetGroup->Children()) {
    auto* row = child->Object().GetComponent<StreetObject>();
    if (!row || !row->initialized) continue;
    // Far traffic may be asleep, so the row is looked at before its cars are read.
    row->Look();
    for (CarObject* car : row->cars) {
      if (!car->active) continue;
      session.PlayerHitDanger(car->Object());
      return {};
    }
  }
  return Fail("crash: there is no car on the street");
}

}  // namespace

Status Make(const RunChange& change) {
  Status made;
  switch (change.kind) {
    case RunChange::Kind::SET_COINS:
      SetCoins(change.amount);
      break;
    case RunChange::Kind::CRASH:
      made = Crash();
      break;
  }
  if (made.Ok()) OnMade.Raise(change);
  return made;
}

}  // namespace vel::run_changes
