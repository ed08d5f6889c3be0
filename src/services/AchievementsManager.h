#pragma once
#include <string>
#include <vector>

#include "framework/GenericSingleton.h"

namespace vel {

enum class ACHIEVEMENT : int { NONE = 0, SCORE_10 = 1, SCORE_20 = 2 };

struct Achievement {
  ACHIEVEMENT id = ACHIEVEMENT::NONE;
  float progress = 0;  // percent
  std::string AppStoreId;
  std::string GooglePlayId;
};

// Keeps achievement progress, stores it when the app goes to the background
// and reports rises to the games service. Ready once the stored progress has
// been read from the save store.
class AchievementsManager : public GenericSingleton<AchievementsManager> {
 public:
  std::vector<Achievement> achievements;
  std::string StringVar;

  const Achievement* GetAchievementById(ACHIEVEMENT id) const;
  int GetAchievementIndexById(ACHIEVEMENT id) const;
  void SetAchievementProgress(ACHIEVEMENT id, float progress);
  void CompleteAchievement(ACHIEVEMENT id) { SetAchievementProgress(id, 100.0f); }
  void ShowAchievements();
  // Writes every achievement's progress.
  void SaveProgress();

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStorageManagerInitialized();
  void OnGameWentToBackground();
  void OnProgressReported(ACHIEVEMENT id, float progress);
  const std::string& Key(ACHIEVEMENT id);
};

}  // namespace vel
