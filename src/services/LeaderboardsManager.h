#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "framework/GenericSingleton.h"

namespace vel {

enum class LEADERBOARD_ID : int { NONE = 0, GAME_MODE_1_SINGLE = 1, GAME_MODE_1_TOTAL = 2 };

// One board: the best score of a run, or the sum of every score.
struct Leaderboard {
  LEADERBOARD_ID id = LEADERBOARD_ID::NONE;
  std::int64_t score = 0;
  bool isTotalScore = false;
  std::string GooglePlayId;
};

// The leaderboards as the game keeps them on the device; ready once the
// stored values have been read from the save store. No games service is
// connected here, so a score stays local and the boards' screen opens nothing.
class LeaderboardsManager : public GenericSingleton<LeaderboardsManager> {
 public:
  std::array<Leaderboard, 2> leaderboards{
      {{LEADERBOARD_ID::GAME_MODE_1_SINGLE, 0, false, {}}, {LEADERBOARD_ID::GAME_MODE_1_TOTAL, 0, true, {}}}};

  Leaderboard* GetLeaderboardById(LEADERBOARD_ID id);
  int GetLeaderboardIndexById(LEADERBOARD_ID id) const;
  // A single board keeps a higher score, a total board adds it; the new
  // value is saved at once.
  void SaveAndSendScore(LEADERBOARD_ID id, std::int64_t score);
  void ShowLeaderboards() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::string SaveKey(LEADERBOARD_ID id);
  void LoadStoredScores();
};

}  // namespace vel
