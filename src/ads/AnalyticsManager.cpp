/*
 * Listens for the consent event while enabled and, on a first boot, passes the consent manager's
 * analytics event to LogEvent.
 */
#include "ads/AnalyticsManager.h"

#include "ads/AdConsentManager.h"
#include "data/DataManager.h"

namespace vel {

void AnalyticsManager::LogEvent(ANALYTICS_EVENT, const Parameters&) {}

void AnalyticsManager::OnEnable() {
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { OnAdConsentInitialized(); });
}

void AnalyticsManager::OnDisable() { AdConsentManager::OnAdConsentInitialized.Remove(this); }

void AnalyticsManager::OnAdConsentInitialized() {
  // Stays false until the first-boot event has been passed on.
  initialized = false;
  if (DataManager::Instance().firstBoot) LogEvent(AdConsentManager::Instance().GetAnalyticsEvent());
  initialized = true;
}

}  // namespace vel
