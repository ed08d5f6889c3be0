#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// Local reminder notifications; ready when it starts.
class NotificationManager : public GenericSingleton<NotificationManager> {
 protected:
  void Start() override { initialized = true; }
};

}  // namespace vel
