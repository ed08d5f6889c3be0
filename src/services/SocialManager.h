#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// Games-service sign-in; ready once consent is settled.
class SocialManager : public GenericSingleton<SocialManager> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vel
