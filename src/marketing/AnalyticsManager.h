#pragma once
#include <map>
#include <string>

#include "config/AnalyticsEvent.h"
#include "framework/AnalyticsReport.h"
#include "framework/GenericSingleton.h"

namespace vel {

// Where every part of the game reports what the player does, directly or
// through AnalyticsReport. No analytics service is connected, so the reports
// go no further.
class AnalyticsManager : public GenericSingleton<AnalyticsManager> {
 public:
  using Parameters = AnalyticsReport::Parameters;
  void LogEvent(ANALYTICS_EVENT event) { LogEvent(event, {}); }
  void LogEvent(ANALYTICS_EVENT event, const Parameters& parameters);
  void LogTimedEventStart(ANALYTICS_EVENT) {}
  void LogTimedEventStop(ANALYTICS_EVENT) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdConsentInitialized();
};

}  // namespace vel
