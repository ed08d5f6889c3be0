#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// Ready once the stored progress has been read from the save store.
class AchievementsManager : public GenericSingleton<AchievementsManager> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vel
