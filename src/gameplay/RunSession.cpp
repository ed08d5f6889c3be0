/*
 * Keeps one run's result from Begin to Finish and passes its coins and score on to the stores.
 * Begin clears the result, Crashed may fill it again after a continue, and Finish closes it.
 */
#include "gameplay/RunSession.h"

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "services/AchievementsManager.h"
#include "services/LeaderboardsManager.h"

namespace vel {

namespace {

std::int64_t StoredBest() {
  if (!LeaderboardsManager::Exists()) return 0;
  const Leaderboard* single =
      LeaderboardsManager::Instance().GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE);
  return single && single->score > 0 ? single->score : 0;
}

}  // namespace

void RunSession::Begin() { result = RunResult{}; }

void RunSession::Crashed(RunEnd cause, std::int64_t score, int level) {
  result.cause = cause;
  result.score = score;
  result.level = level;
}

bool RunSession::ContinueOffered() const {
  return !result.continued &&
         DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS) >= GameConfig::PRICE_GAME_CONTINUE;
}

bool RunSession::PayForContinue() {
  // Checked again here, so a second call finds the run already continued and takes no further
  // coins.
  if (!ContinueOffered()) return false;
  DataManager::Instance().RemoveCurrency(GameConfig::PRICE_GAME_CONTINUE, CURRENCY_TYPE::COINS, true);
  result.continued = true;
  return true;
}

void RunSession::CollectCoins(int coins) {
  DataManager::Instance().AddCurrency(coins, CURRENCY_TYPE::COINS, false);
}

const RunResult& RunSession::Finish(bool toBoards) {
  // Read before the score is submitted: with a best of 50 and a run of 60, a later read could give
  // 60 and NewBest would be false.
  result.bestBefore = StoredBest();
  // Named so that it lives to the end of the function and spans the saves below.
  const StorageManager::WriteTogether oneWrite(StorageManager::Instance());
  DataManager& data = DataManager::Instance();
  data.AddPlayedGame();
  if (toBoards && LeaderboardsManager::Exists()) LeaderboardsManager::Instance().SubmitRunScore(result.score);
  if (AchievementsManager::Exists()) AchievementsManager::Instance().SaveProgress();
  data.SaveRunTotals();
  return result;
}

}  // namespace vel
