#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// The advert controller; ready once consent is settled.
class AdManager : public GenericSingleton<AdManager> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vel
