/*
 * Builds one JSON snapshot: frame, clock, scene and start-up flags first, then settings, then four
 * Add functions that write into the same object. Keys must stay distinct across them, because a
 * later write to a key replaces the earlier value.
 */
#include "app/scenario/StateDump.h"

#include <cmath>

#include "app/scenario/GameplayDump.h"
#include "app/scenario/GiftDump.h"
#include "app/scenario/ServicesDump.h"
#include "app/scenario/UiDump.h"
#include "boot/GlobalManager.h"
#include "boot/Manager.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "text/LocalizationManager.h"

namespace vel {

nlohmann::json DumpState() {
  nlohmann::json state;
  state["frame"] = Time::frameCount;
  // Rounds to whole milliseconds: 12.34567 becomes 12346, then 12.346.
  state["time"] = std::round(Time::unscaledTime * 1000.0) / 1000.0;
  state["gameState"] = std::string(Name(GameState::Current()));
  Scene* active = SceneManager::GetActiveScene();
  state["scene"] = active ? active->Name() : "";
  // Both flags read false, not absent, without their manager, as && stops before Instance().
  state["globalManagersInitialized"] =
      GlobalManager::Exists() && GlobalManager::Instance().AllGlobalManagersInitialized();
  state["localManagersInitialized"] = Manager::Exists() && Manager::Instance().AllLocalManagersInitialized();
  state["timeScale"] = Time::timeScale;
  // Without a data manager, "settings" and "bootups" are left out; without a localization manager
  // the language reads 0.
  if (DataManager::Exists()) {
    const DataManager& data = DataManager::Instance();
    const int language = LocalizationManager::Exists() ? LocalizationManager::Instance().activeLanguage : 0;
    state["settings"] = {{"music", data.GetSettingsMusicEnabled()},
                         {"sound", data.GetSettingsSoundEnabled()},
                         {"vibration", data.GetSettingsVibrationEnabled()},
                         {"notifications", data.GetSettingsNotificationsEnabled()},
                         {"language", language}};
    state["bootups"] = data.GetBootups();
  }
  AddGameplayState(state);
  AddServicesState(state);
  AddUiState(state);
  AddGiftState(state);
  return state;
}

}  // namespace vel
