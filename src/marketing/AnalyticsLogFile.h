#pragma once
#include <memory>
#include <string>

#include "marketing/AnalyticsSink.h"
#include "platform/Result.h"

namespace vel {

// Appends one JSON line per event to a file: {"time", "name", "parameters"}.
// Each line goes out in one write, so a killed game leaves whole lines.
class AnalyticsLogFile : public AnalyticsSink {
 public:
  // Refused with a reason when path cannot be opened for appending or is not
  // a regular file (a FIFO would stall every frame that logs).
  static Result<std::unique_ptr<AnalyticsLogFile>> Open(const std::string& path);
  ~AnalyticsLogFile() override;
  AnalyticsLogFile(const AnalyticsLogFile&) = delete;
  AnalyticsLogFile& operator=(const AnalyticsLogFile&) = delete;

  void Send(double unixSeconds, std::string_view eventName,
            const std::map<std::string, std::string>& parameters) override;

 private:
  explicit AnalyticsLogFile(int descriptor) : descriptor(descriptor) {}
  int descriptor;
};

}  // namespace vel
