#pragma once
#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// Automatic quality level control.
class QualityManager : public GenericSingleton<QualityManager> {
 public:
  static inline Event<> OnQualityLevelUpdated;

 protected:
  void Init() override { initialized = true; }
};

}  // namespace vel
