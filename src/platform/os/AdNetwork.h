#pragma once
#include <string>
#include <vector>

namespace vel {

// The advert network's start-up call. No advert network exists on the
// desktop, so the call is only written down, where tests can read it.
struct AdNetwork {
  static void Initialize(std::string configurationJson) {
    initializations.push_back(std::move(configurationJson));
  }
  static inline std::vector<std::string> initializations;
};

}  // namespace vel
