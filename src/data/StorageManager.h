#pragma once
#include <string>

#include "core/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// The encrypted key/value save store.
class StorageManager : public GenericSingleton<StorageManager> {
 public:
  static inline Event<> OnStorageManagerInitialized;

  const std::string& GetSaveFolder() const { return saveFolder; }
  const std::string& GetSaveFile() const { return saveFile; }

 protected:
  void Init() override;
  void Start() override;

 private:
  std::string saveFile;
  std::string saveFolder;
};

}  // namespace vel
