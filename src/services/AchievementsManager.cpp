/*
 * Moves achievement progress between the table in memory, the save store and the games service.
 * Stored values are read once the store is ready and written back when the game goes to the
 * background. A rise goes to the service first, and the table and analytics change only when the
 * service confirms it, so after a failed report the next call with the same value is sent again.
 */
#include "services/AchievementsManager.h"

#include "framework/IndexById.h"

#include <charconv>

#include "config/GameConfig.h"
#include "data/StorageManager.h"
#include "framework/AnalyticsReport.h"
#include "services/HardwareManager.h"
#include "services/SocialManager.h"

namespace vel {

namespace {

// The shortest decimal text that reads back as the same float: 100, 37.5.
std::string Decimal(float value) {
  // Room enough for any float's shortest form, so the error code is not looked at; to_chars adds
  // no terminator, hence the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

void AchievementsManager::Init() {
  StringVar.clear();
  achievements = {{ACHIEVEMENT::SCORE_10, 0.0f, "", ""}};
}

void AchievementsManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { OnStorageManagerInitialized(); });
  HardwareManager::OnGameWentToBackground.Add(this, [this] { OnGameWentToBackground(); });
}

void AchievementsManager::OnDisable() {
  StorageManager::OnStorageManagerInitialized.Remove(this);
  HardwareManager::OnGameWentToBackground.Remove(this);
}

// Returns StringVar itself, so the next call overwrites the key; use it at once. The enum's number
// is part of it (prefix, separator, 1 for SCORE_10), so renumbering would cut off stored progress.
const std::string& AchievementsManager::Key(ACHIEVEMENT id) {
  StringVar.clear();
  StringVar.append(GameConfig::SAVE_ACHIEVEMENT_PREFIX)
      .append(GameConfig::SAVE_SEPARATOR)
      .append(std::to_string(static_cast<int>(id)));
  return StringVar;
}

void AchievementsManager::OnStorageManagerInitialized() {
  const StorageManager& store = StorageManager::Instance();
  for (Achievement& achievement : achievements) achievement.progress = store.LoadFloat(Key(achievement.id));
  initialized = true;
}

void AchievementsManager::OnGameWentToBackground() { SaveProgress(); }

void AchievementsManager::SaveProgress() {
  StorageManager& store = StorageManager::Instance();
  for (const Achievement& achievement : achievements)
    store.SaveFloat(Key(achievement.id), achievement.progress);
}

const Achievement* AchievementsManager::GetAchievementById(ACHIEVEMENT id) const {
  const int index = GetAchievementIndexById(id);
  return index < 0 ? nullptr : &achievements[static_cast<std::size_t>(index)];
}

int AchievementsManager::GetAchievementIndexById(ACHIEVEMENT id) const { return IndexById(achievements, id); }

void AchievementsManager::SetAchievementProgress(ACHIEVEMENT id, float progress) {
  if (!SocialManager::Instance().IsLoggedInToGooglePlay() || id == ACHIEVEMENT::NONE) return;
  const Achievement* achievement = GetAchievementById(id);
  // Equal or lower values stop here: with 40 in the table, 40 is dropped and 55 is reported.
  if (!achievement || progress <= achievement->progress) return;
  SocialManager::Games()->ReportProgress(achievement->GooglePlayId, progress, [id, progress](bool success) {
    // The answer may come after the manager is gone, so it is checked for first, and the
    // achievement is looked up again by id.
    if (success && AchievementsManager::Exists())
      AchievementsManager::Instance().OnProgressReported(id, progress);
  });
}

void AchievementsManager::OnProgressReported(ACHIEVEMENT id, float progress) {
  const int index = GetAchievementIndexById(id);
  if (index < 0) return;
  achievements[static_cast<std::size_t>(index)].progress = progress;
  AnalyticsReport::Report(
      ANALYTICS_EVENT::Achievement_Updated,
      {{"Achievement", std::to_string(static_cast<int>(id))}, {"Progress", Decimal(progress)}});
}

void AchievementsManager::ShowAchievements() {
  if (!SocialManager::Instance().SignedInOrSignIn()) return;
  AnalyticsReport::Report(ANALYTICS_EVENT::Achievements_Show);
  SocialManager::Games()->ShowAchievements();
}

}  // namespace vel
