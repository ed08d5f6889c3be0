#pragma once
#include "framework/GenericSingleton.h"

namespace vel {

// Starts the game in its first state and waits, once, for every global
// manager of the roster to report that it is ready.
class GlobalManager : public GenericSingleton<GlobalManager> {
 public:
  bool AllGlobalManagersInitialized() const { return allGlobalManagersInitialized; }
  // The first global manager in start-up order that is not ready yet, or "".
  static const char* FirstUninitializedGlobalManager();

 protected:
  void Init() override;
  void Start() override;

 private:
  Routine GlobalInitSequence();
  bool allGlobalManagersInitialized = false;
};

}  // namespace vel
