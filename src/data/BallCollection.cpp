/*
 * Keeps ball ownership and the chosen ball directly in the save store. Buying checks the wallet in
 * DataManager first, then saves the owned flag and takes the coins as one group.
 */
#include "data/BallCollection.h"

#include "config/CurrencyType.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"

namespace vel {

namespace {

// The id of the ball the player plays with, saved when it is chosen.
const std::string CHOSEN_BALL = "dataChosenBall";

}  // namespace

// Appends to whatever key already holds, so callers pass an empty string.
void BallCollection::AppendUnlockedKey(std::string& key, int categoryId, int objectId) {
  key.append(GameConfig::SAVE_UNLOCKED_INVENTORYOBJECT_PREFIX)
      .append(GameConfig::SAVE_SEPARATOR)
      .append(std::to_string(categoryId))
      .append(GameConfig::SAVE_SEPARATOR)
      .append(std::to_string(objectId));
}

BallCollection::Purchase BallCollection::Buy(int categoryId, int objectId, int price) {
  DataManager& data = DataManager::Instance();
  const int coins = data.GetCurrencyAmount(CURRENCY_TYPE::COINS);
  // Nothing is saved or taken on a refusal. With 60 coins and a price of 100, the result is 40
  // missing coins.
  if (price < 0 || coins < price) return {false, price - coins};
  StorageManager& storage = StorageManager::Instance();
  std::string key;
  AppendUnlockedKey(key, categoryId, objectId);
  // Needs a name: it has to live until the return to span both saves below, and a temporary would
  // end on this line.
  const StorageManager::WriteTogether together(storage);
  storage.SaveBool(key, true);
  data.RemoveCurrency(price, CURRENCY_TYPE::COINS, true);
  return {true, 0};
}

void BallCollection::SaveOwned(int categoryId, int objectId) {
  std::string key;
  AppendUnlockedKey(key, categoryId, objectId);
  StorageManager::Instance().SaveBool(key, true);
}

int BallCollection::ChosenBall(int fallback) {
  const StorageManager& storage = StorageManager::Instance();
  return storage.Has(CHOSEN_BALL) ? storage.LoadInt(CHOSEN_BALL) : fallback;
}

void BallCollection::ChooseBall(int objectId) { StorageManager::Instance().SaveInt(CHOSEN_BALL, objectId); }

}  // namespace vel
