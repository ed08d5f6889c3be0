#pragma once
#include "core/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// The player's data, loaded from the save store at start-up.
class DataManager : public GenericSingleton<DataManager> {
 public:
  bool firstBoot = false;

  static inline Event<> OnDataManagerInitialized;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStorageManagerInitialized();
};

}  // namespace vel
