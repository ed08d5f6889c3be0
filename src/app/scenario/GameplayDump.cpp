/*
 * Copies the state of the current run into the JSON object that scenario scripts query and dumps
 * print. It only reads the game. Without a GameManager it adds no keys at all, so an expect on one
 * of them fails as missing.
 */
#include "app/scenario/GameplayDump.h"

#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/SceneObject.h"

namespace vel {

namespace {

// Keeps three decimals, so 1.23456 becomes 1.235 and dumps stay short.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

void AddGameplayState(nlohmann::json& state) {
  if (!GameManager::Exists()) return;
  const GameManager& game = GameManager::Instance();
  state["level"] = game.level;
  state["score"] = game.score;
  state["deliveryItemsRemaining"] = game.deliveryItemsRemaining;
  state["coins"] =
      DataManager::Exists() ? DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS) : 0;
  state["holding"] = game.playerHasDeliveryItem;
  state["conveyor"] = game.deliveryItems.size();
  // Made an array explicitly, so an empty street is dumped as [] and not as null.
  nlohmann::json street = nlohmann::json::array();
  for (INGAME_OBJECT kind : game.streetObjects) street.push_back(std::string(Name(kind)));
  state["street"] = street;
  state["movementLimitDown"] = Rounded(GameManager::MOVEMENT_LIMIT_DOWN);
  state["gameContinue"] = std::string(Name(game.gameContinue));
  // With no courier the key is left out, not set to null.
  if (const PlayerObject* player = game.playerObject) {
    state["player"] = {{"z", Rounded(player->playerObjectTransform->Position().z)},
                       {"direction", player->direction},
                       {"playing", player->playing},
                       {"firstTapDone", player->firstTapDone},
                       {"powerUp", std::string(Name(player->powerUp))}};
  }
  int cars = 0;
  if (game.streetGroup) {
    for (const Transform* child : game.streetGroup->Children()) {
      // Other children of the street and rows not yet initialized are skipped; of a row's cars
      // only the active ones count.
      if (const auto* row = child->Object().GetComponent<StreetObject>(); row && row->initialized) {
        for (const CarObject* car : row->cars) cars += car->active ? 1 : 0;
      }
    }
  }
  state["cars"] = cars;
}

}  // namespace vel
