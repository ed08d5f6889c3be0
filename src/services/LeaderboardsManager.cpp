/*
 * Turns finished runs into two stored figures, a best single run and a running total, and passes
 * changed values on to the games service. The stored scores are read when the storage manager
 * announces that it is initialized. From then on SubmitRunScore feeds both boards through
 * SaveAndSendScore, which updates memory, writes the save, reports to analytics and, for a
 * signed-in player, sends the value.
 */
#include "services/LeaderboardsManager.h"

#include "framework/IndexById.h"

#include "config/GameConfig.h"
#include "data/StorageManager.h"
#include "framework/AnalyticsReport.h"
#include "services/GPGSIds.h"
#include "services/SocialManager.h"

namespace vel {

namespace {

constexpr auto SENDING = static_cast<std::size_t>(LeaderboardsManager::MANAGER_STATE::SENDING_SCORE);

std::string Key(LEADERBOARD_ID id) {
  return std::string(GameConfig::SAVE_LEADERBOARD_PREFIX) + std::string(GameConfig::SAVE_SEPARATOR) +
         std::to_string(static_cast<int>(id));
}

}  // namespace

void LeaderboardsManager::Init() {
  managerStates = {};
  leaderboards = {
      {LEADERBOARD_ID::GAME_MODE_1_SINGLE, 0, false, "vellorin.single",
       std::string(GPGSIds::leaderboard_leaderboard_single)},
      {LEADERBOARD_ID::GAME_MODE_1_TOTAL, 0, true, "vellorin.total",
       std::string(GPGSIds::leaderboard_leaderboard_total)},
  };
}

void LeaderboardsManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { OnStorageManagerInitialized(); });
}

void LeaderboardsManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

void LeaderboardsManager::OnStorageManagerInitialized() {
  const StorageManager& store = StorageManager::Instance();
  for (Leaderboard& board : leaderboards) board.score = store.LoadLong(Key(board.id));
  initialized = true;
}

// Returns null for an id without a board. The pointer goes into the leaderboards vector, so it
// must not be kept across a change to that vector.
const Leaderboard* LeaderboardsManager::GetLeaderboardById(LEADERBOARD_ID id) const {
  const int index = GetLeaderboardIndexById(id);
  return index < 0 ? nullptr : &leaderboards[static_cast<std::size_t>(index)];
}

int LeaderboardsManager::GetLeaderboardIndexById(LEADERBOARD_ID id) const {
  return IndexById(leaderboards, id);
}

// NONE, scores of zero or less and ids without a board are ignored. With 500 stored, a run of 120
// makes the total board 620, while the best board returns early, as it does for an equal 500. The
// stored scores must be loaded first, or a total would start again from 0.
void LeaderboardsManager::SaveAndSendScore(LEADERBOARD_ID id, std::int64_t score) {
  if (id == LEADERBOARD_ID::NONE || score <= 0) return;
  const int index = GetLeaderboardIndexById(id);
  if (index < 0) return;
  Leaderboard& board = leaderboards[static_cast<std::size_t>(index)];
  std::int64_t value = score;
  if (board.isTotalScore) {
    value = board.score + score;
  } else if (board.score >= score) {
    return;
  }
  board.score = value;
  StorageManager::Instance().SaveLong(Key(id), value);
  AnalyticsReport::Report(
      ANALYTICS_EVENT::Leaderboards_Send_Score,
      {{"Leaderboard", std::to_string(static_cast<int>(id))}, {"Score", std::to_string(value)}});
  SocialManager& social = SocialManager::Instance();
  // The value is already saved here, so a signed-out player still keeps it, and the next total
  // sent includes that run.
  if (!social.IsLoggedInToGooglePlay()) return;
  managerStates[SENDING] = true;
  // The answer can come frames later, so the callback captures nothing and looks the manager up
  // again.
  SocialManager::Games()->ReportScore(value, board.GooglePlayId, [](bool) {
    if (LeaderboardsManager::Exists()) LeaderboardsManager::Instance().managerStates[SENDING] = false;
  });
}

void LeaderboardsManager::SubmitRunScore(std::int64_t runScore) {
  const Leaderboard* single = GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE);
  const std::int64_t best = single && single->score > 0 ? single->score : 0;
  if (runScore > best) SaveAndSendScore(LEADERBOARD_ID::GAME_MODE_1_SINGLE, runScore);
  SaveAndSendScore(LEADERBOARD_ID::GAME_MODE_1_TOTAL, runScore);
  // Raised last and for any score, even a run of 0 that both boards ignored.
  OnRunScoreSubmitted.Raise(runScore);
}

void LeaderboardsManager::ShowLeaderboards() {
  if (!SocialManager::Instance().SignedInOrSignIn()) return;
  AnalyticsReport::Report(ANALYTICS_EVENT::Leaderboards_Show);
  SocialManager::Games()->ShowLeaderboards();
}

}  // namespace vel
