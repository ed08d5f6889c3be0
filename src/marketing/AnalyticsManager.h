#pragma once
#include <map>
#include <memory>
#include <string>

#include "config/AnalyticsEvent.h"
#include "framework/AnalyticsReport.h"
#include "framework/GenericSingleton.h"
#include "marketing/AnalyticsSink.h"

namespace vel {

// Where every part of the game reports what the player does, directly or
// through AnalyticsReport. No analytics service is connected: events go to
// the sink in use, and with none they go no further.
class AnalyticsManager : public GenericSingleton<AnalyticsManager> {
 public:
  using Parameters = AnalyticsReport::Parameters;
  void LogEvent(ANALYTICS_EVENT event) { LogEvent(event, {}); }
  void LogEvent(ANALYTICS_EVENT event, const Parameters& parameters);
  void LogTimedEventStart(ANALYTICS_EVENT) {}
  void LogTimedEventStop(ANALYTICS_EVENT) {}

  // The sink outlives the game that logs to it; null sends nowhere.
  static void UseSink(std::shared_ptr<AnalyticsSink> sink) { AnalyticsManager::sink = std::move(sink); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdConsentInitialized();
  static inline std::shared_ptr<AnalyticsSink> sink;
};

}  // namespace vel
