#pragma once
#include "config/AnalyticsEvent.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// Settles advert consent once the player data is loaded and releases the
// managers that wait for it.
class AdConsentManager : public GenericSingleton<AdConsentManager> {
 public:
  bool allowTargetedAds = false;
  bool clickedPrivacyPolicy = false;

  static inline Event<> OnAdConsentInitialized;

  ANALYTICS_EVENT GetAnalyticsEvent() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDataManagerInitialized();
};

}  // namespace vel
