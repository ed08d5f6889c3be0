#pragma once
#include "core/GenericSingleton.h"

namespace vel {

// Looks every visible text up by key in the chosen language.
class LocalizationManager : public GenericSingleton<LocalizationManager> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vel
