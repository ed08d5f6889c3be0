#include "services/LeaderboardsManager.h"

#include "config/GameConfig.h"
#include "data/StorageManager.h"
#include "framework/AnalyticsReport.h"

namespace vel {

void LeaderboardsManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] {
    LoadStoredScores();
    initialized = true;
  });
}

void LeaderboardsManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

std::string LeaderboardsManager::SaveKey(LEADERBOARD_ID id) {
  return std::string(GameConfig::SAVE_LEADERBOARD_PREFIX) + std::string(GameConfig::SAVE_SEPARATOR) +
         std::to_string(static_cast<int>(id));
}

void LeaderboardsManager::LoadStoredScores() {
  const StorageManager& store = StorageManager::Instance();
  for (Leaderboard& board : leaderboards) {
    const std::string key = SaveKey(board.id);
    board.score = store.Has(key) ? store.LoadLong(key) : 0;
  }
}

int LeaderboardsManager::GetLeaderboardIndexById(LEADERBOARD_ID id) const {
  for (std::size_t i = 0; i < leaderboards.size(); ++i) {
    if (leaderboards[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

Leaderboard* LeaderboardsManager::GetLeaderboardById(LEADERBOARD_ID id) {
  const int index = GetLeaderboardIndexById(id);
  return index < 0 ? nullptr : &leaderboards[static_cast<std::size_t>(index)];
}

void LeaderboardsManager::SaveAndSendScore(LEADERBOARD_ID id, std::int64_t score) {
  if (id == LEADERBOARD_ID::NONE || score <= 0) return;
  Leaderboard* board = GetLeaderboardById(id);
  if (!board) return;
  if (!board->isTotalScore && board->score >= score) return;
  board->score = board->isTotalScore ? board->score + score : score;
  if (StorageManager::Exists()) StorageManager::Instance().SaveLong(SaveKey(id), board->score);
  AnalyticsReport::Report(
      ANALYTICS_EVENT::Leaderboards_Send_Score,
      {{"Leaderboard", std::to_string(static_cast<int>(id))}, {"Score", std::to_string(board->score)}});
}

}  // namespace vel
