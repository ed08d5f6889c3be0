#include "services/AdConsentManager.h"

#include "data/DataManager.h"
#include "framework/GameState.h"

namespace vel {

void AdConsentManager::OnEnable() {
  DataManager::OnDataManagerInitialized.Add(this, [this] { OnDataManagerInitialized(); });
}

void AdConsentManager::OnDisable() { DataManager::OnDataManagerInitialized.Remove(this); }

void AdConsentManager::OnDataManagerInitialized() {
  OnAdConsentInitialized.Raise();
  initialized = true;
  GameState::Set(GAMESTATE::INITIALIZING);
}

ANALYTICS_EVENT AdConsentManager::GetAnalyticsEvent() const {
  using E = ANALYTICS_EVENT;
  if (clickedPrivacyPolicy) {
    return allowTargetedAds ? E::Consent_PrivacyPolicy_Opened_Targeted_Ads_On
                            : E::Consent_PrivacyPolicy_Opened_Targeted_Ads_Off;
  }
  return allowTargetedAds ? E::Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On
                          : E::Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_Off;
}

}  // namespace vel
