#pragma once
#include <functional>
#include <string_view>

namespace vel {

// Notes for whoever is looking into the game's behaviour: silent unless the
// environment sets VELLORIN_DEBUG, then on standard error; tests may listen.
class DebugLog {
 public:
  static void Write(std::string_view line);
  // Null goes back to the environment's choice.
  static void UseSink(std::function<void(std::string_view)> sink);
};

}  // namespace vel
