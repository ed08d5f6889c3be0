/*
 * Stands in for the analytics sink in tests by storing what is sent, so that a test can count
 * events by name or compare their order.
 */
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "marketing/AnalyticsSink.h"

namespace vel::test {

// Keeps every event that reaches the analytics seam, in order.
class RecordingAnalytics : public AnalyticsSink {
 public:
  struct Sent {
    std::string name;
    std::map<std::string, std::string> parameters;
  };
  // Drops the first argument and copies the name, since a string_view does not own its text.
  void Send(double, std::string_view name, const std::map<std::string, std::string>& parameters) override {
    sent.push_back({std::string(name), parameters});
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (const Sent& s : sent) n += s.name == name ? 1 : 0;
    return n;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Sent& s : sent) names.push_back(s.name);
    return names;
  }
  std::vector<Sent> sent;
};

}  // namespace vel::test
