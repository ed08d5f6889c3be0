#pragma once
#include "config/Enums.h"
#include "core/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// Holds the global game state and waits, once, for every global manager to
// report that it is ready.
class GlobalManager : public GenericSingleton<GlobalManager> {
 public:
  GAMESTATE gameState = GAMESTATE::NONE;
  GAMESTATE previousGameState = GAMESTATE::NONE;

  static inline Event<> OnGlobalManagersInitStarted;
  static inline Event<> OnGlobalManagersInitialized;

  // A run is being played, first try or after a continue.
  bool InPlay() const { return gameState == GAMESTATE::PLAYING || gameState == GAMESTATE::PLAYING_CONTINUE; }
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
