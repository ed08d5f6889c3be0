/*
 * Forwards events raised through AnalyticsReport to the sink in use, stamped with UtcClock time,
 * from OnEnable until OnDisable. When ad consent reports itself initialized, it also logs the
 * consent manager's event, but only on a first boot.
 */
#include "marketing/AnalyticsManager.h"

#include "data/DataManager.h"
#include "framework/AnalyticsReport.h"
#include "platform/Clock.h"
#include "services/AdConsentManager.h"

namespace vel {

void AnalyticsManager::LogEvent(ANALYTICS_EVENT event, const Parameters& parameters) {
  // Without a sink the event is dropped, not queued, so installing one later does not recover it.
  if (sink) sink->Send(UtcClock::NowSeconds(), Name(event), parameters);
}

void AnalyticsManager::OnEnable() {
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { OnAdConsentInitialized(); });
  AnalyticsReport::OnAnalyticsEventReported.Add(
      this, [this](ANALYTICS_EVENT event, const Parameters& parameters) { LogEvent(event, parameters); });
}

void AnalyticsManager::OnDisable() {
  AdConsentManager::OnAdConsentInitialized.Remove(this);
  AnalyticsReport::OnAnalyticsEventReported.Remove(this);
}

void AnalyticsManager::OnAdConsentInitialized() {
  initialized = false;
  if (DataManager::Instance().IsFirstBoot()) LogEvent(AdConsentManager::Instance().GetAnalyticsEvent());
  initialized = true;
}

}  // namespace vel
