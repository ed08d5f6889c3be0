/*
 * Registers the loading and main scene builders with SceneManager under the names that GameConfig
 * holds.
 */
#include "scenes/Scenes.h"

#include <string>

#include "config/GameConfig.h"
#include "platform/Scene.h"

namespace vel {

void RegisterScenes() {
  SceneManager::Register(std::string(GameConfig::LOADING_SCENE), BuildLoadingScene);
  SceneManager::Register(std::string(GameConfig::MAIN_SCENE), BuildMainScene);
}

}  // namespace vel
