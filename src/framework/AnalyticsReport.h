#pragma once
#include <map>
#include <string>

#include "config/AnalyticsEvent.h"
#include "platform/Event.h"

namespace vel {

// Where code below the analytics manager reports what the player did; the
// analytics manager listens and logs each report as it is raised.
struct AnalyticsReport {
  using Parameters = std::map<std::string, std::string>;
  static inline Event<ANALYTICS_EVENT, const Parameters&> OnAnalyticsEventReported;

  static void Report(ANALYTICS_EVENT event, const Parameters& parameters = {}) {
    OnAnalyticsEventReported.Raise(event, parameters);
  }
};

}  // namespace vel
