#include "data/StorageManager.h"

#include <filesystem>

#include "config/GameConfig.h"
#include "platform/Input.h"
#include "services/HardwareManager.h"

namespace vel {

void StorageManager::Init() {
  initialized = false;
  const std::string internal = HardwareManager::GetAndroidInternalPath();
  std::error_code error;
  const std::string name(GameConfig::SAVE_FILE_NAME);
  if (!internal.empty() && std::filesystem::is_directory(internal + "/", error)) {
    saveFile = internal + "/" + name;
  } else {
    saveFile = Application::persistentDataPath + "/" + name;
  }
  saveFolder = Application::persistentDataPath + "/";
}

void StorageManager::Start() {
  initialized = true;
  OnStorageManagerInitialized.Raise();
}

}  // namespace vel
