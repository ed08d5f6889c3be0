/*
 * Builds one JSON object that describes the running game. The managers read here are asked whether
 * they exist before their instance is used, so a dump can be taken while the game is still
 * booting. AddGameplayState then adds its part to the same object.
 */
#include "app/StateDump.h"

#include <cmath>

#include "app/GameplayDump.h"
#include "core/GlobalManager.h"
#include "core/Manager.h"
#include "data/DataManager.h"
#include "data/LocalizationManager.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace vel {

nlohmann::json DumpState() {
  nlohmann::json state;
  state["frame"] = Time::frameCount;
  // Rounded to milliseconds: 1.23456 is stored as 1.235.
  state["time"] = std::round(Time::unscaledTime * 1000.0) / 1000.0;
  const bool hasGlobal = GlobalManager::Exists();
  state["gameState"] = hasGlobal ? std::string(Name(GlobalManager::Instance().gameState)) : "NONE";
  Scene* active = SceneManager::GetActiveScene();
  state["scene"] = active ? active->Name() : "";
  state["globalManagersInitialized"] = hasGlobal && GlobalManager::Instance().AllGlobalManagersInitialized();
  state["localManagersInitialized"] = Manager::Exists() && Manager::Instance().AllLocalManagersInitialized();
  state["timeScale"] = Time::timeScale;
  // Without a DataManager the settings and bootups keys are left out altogether; without a
  // LocalizationManager only the language falls back to 0.
  if (DataManager::Exists()) {
    const DataManager& data = DataManager::Instance();
    const int language = LocalizationManager::Exists() ? LocalizationManager::Instance().activeLanguage : 0;
    state["settings"] = {{"music", data.settingsMusicEnabled},
                         {"sound", data.settingsSoundEnabled},
                         {"vibration", data.settingsVibrationEnabled},
                         {"notifications", data.settingsNotificationsEnabled},
                         {"language", language}};
    state["bootups"] = data.bootups;
  }
  AddGameplayState(state);
  return state;
}

}  // namespace vel
