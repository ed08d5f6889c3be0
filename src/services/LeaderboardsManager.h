#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

enum class LEADERBOARD_ID : int { NONE = 0, GAME_MODE_1_SINGLE = 1, GAME_MODE_1_TOTAL = 2 };

// One board: the best single run, or the total of every run.
struct Leaderboard {
  LEADERBOARD_ID id = LEADERBOARD_ID::NONE;
  std::int64_t score = 0;
  bool isTotalScore = false;
  std::string AppStoreId;
  std::string GooglePlayId;
};

// Keeps the best score and the total of all scores in the save file and
// submits them to the games service while the player is signed in. Ready
// once the stored values have been read.
class LeaderboardsManager : public GenericSingleton<LeaderboardsManager> {
 public:
  enum class MANAGER_STATE : int { NONE = 0, SENDING_SCORE = 1 };

  // A run has ended and its score gone to the boards; the games service keeps the player's runs.
  static inline Event<std::int64_t> OnRunScoreSubmitted;

  std::vector<Leaderboard> leaderboards;
  std::array<bool, 2> managerStates{};

  const Leaderboard* GetLeaderboardById(LEADERBOARD_ID id) const;
  int GetLeaderboardIndexById(LEADERBOARD_ID id) const;
  void SaveAndSendScore(LEADERBOARD_ID id, std::int64_t score);
  // The game end's submission: a new best to the single board, then the run to the total.
  void SubmitRunScore(std::int64_t runScore);
  void ShowLeaderboards();

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStorageManagerInitialized();
};

}  // namespace vel
