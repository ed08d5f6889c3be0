#pragma once
#include <map>
#include <string>
#include <string_view>

namespace vel {

// Where logged analytics events go. No analytics service is connected, so the
// game's default is no sink at all; a log file can stand in to show what would
// be sent.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  // unixSeconds: when the event was logged, by the game's UTC clock.
  virtual void Send(double unixSeconds, std::string_view eventName,
                    const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace vel
