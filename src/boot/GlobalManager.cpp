/*
 * Puts the game into its first state, then polls the global roster once a frame until no awaited
 * manager is unready, and raises the event that LoadingManager needs to go on.
 */
#include "boot/GlobalManager.h"

#include "boot/ManagerRoster.h"
#include "framework/AnalyticsReport.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "platform/Input.h"

namespace vel {

void GlobalManager::Init() {
  GameState::Set(GAMESTATE::INITIALIZING);
  Screen::neverSleep = true;
  // Diagnostic logging stays off (GameConfig::GAME_LOGGING_ENABLED).
}

void GlobalManager::Start() { StartRoutine(GlobalInitSequence()); }

const char* GlobalManager::FirstUninitializedGlobalManager() { return FirstUninitialized(GlobalManagers()); }

Routine GlobalManager::GlobalInitSequence() {
  StartupEvents::OnGlobalManagersInitStarted.Raise();
  while (*FirstUninitializedGlobalManager() != '\0') co_await NextFrame{};
  if (allGlobalManagersInitialized) co_return;
  // Set before the event is raised, so a handler that asks already sees true.
  allGlobalManagersInitialized = true;
  StartupEvents::OnGlobalManagersInitialized.Raise();
  AnalyticsReport::Report(ANALYTICS_EVENT::Initializing);
}

}  // namespace vel
