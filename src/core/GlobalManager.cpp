/*
 * Sets the first game state, then polls the global managers once per frame until all of them
 * report ready, and announces that once. Other code can listen for OnGlobalManagersInitialized or
 * ask AllGlobalManagersInitialized.
 */
#include "core/GlobalManager.h"

#include "ads/AdConsentManager.h"
#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "config/GameConfig.h"
#include "core/LoadingManager.h"
#include "data/DataManager.h"
#include "data/LocalizationManager.h"
#include "data/StorageManager.h"
#include "platform/Input.h"
#include "services/AchievementsManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/LeaderboardsManager.h"
#include "services/NotificationManager.h"
#include "services/QualityManager.h"
#include "services/SocialManager.h"

namespace vel {

void GlobalManager::Init() {
  gameState = GAMESTATE::INITIALIZING;
  Screen::neverSleep = true;
  // Diagnostic logging stays off (GameConfig::GAME_LOGGING_ENABLED).
}

void GlobalManager::Start() { StartRoutine(GlobalInitSequence()); }

const char* GlobalManager::FirstUninitializedGlobalManager() {
  // The order is fixed: each manager is asked through Instance, so one that
  // is missing from the scene is created here.
  if (!LoadingManager::Instance().initialized) return "LoadingManager";
  // The early return means this function does not touch a later manager until every earlier one is
  // ready, so storage is up before DataManager is asked for here.
  if (!StorageManager::Instance().initialized) return "StorageManager";
  if (!LocalizationManager::Instance().initialized) return "LocalizationManager";
  if (!AnalyticsManager::Instance().initialized) return "AnalyticsManager";
  if (!AdManager::Instance().initialized) return "AdManager";
  if (!AudioManager::Instance().initialized) return "AudioManager";
  if (!LeaderboardsManager::Instance().initialized) return "LeaderboardsManager";
  if (!AchievementsManager::Instance().initialized) return "AchievementsManager";
  if (!HardwareManager::Instance().initialized) return "HardwareManager";
  if (!DataManager::Instance().initialized) return "DataManager";
  if (!QualityManager::Instance().initialized) return "QualityManager";
  if (!NotificationManager::Instance().initialized) return "NotificationManager";
  if (!SocialManager::Instance().initialized) return "SocialManager";
  if (!AdConsentManager::Instance().initialized) return "AdConsentManager";
  // The empty string, not a null pointer, means that all are ready; the waiting loop dereferences
  // the result and relies on that.
  return "";
}

// The wait has no time limit: a manager that never sets initialized keeps this routine checking
// frame after frame.
Routine GlobalManager::GlobalInitSequence() {
  OnGlobalManagersInitStarted.Raise();
  while (*FirstUninitializedGlobalManager() != '\0') co_await NextFrame{};
  if (allGlobalManagersInitialized) co_return;
  // Set before the event goes out, so a listener that asks AllGlobalManagersInitialized already
  // gets true.
  allGlobalManagersInitialized = true;
  OnGlobalManagersInitialized.Raise();
}

}  // namespace vel
