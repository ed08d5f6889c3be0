#pragma once
#include "config/Enums.h"
#include "platform/Event.h"

namespace vel {

// The state of the whole game: a plain value that any code reads and that
// changes in one place only, Set, so a debugger can watch every move there.
class GameState {
 public:
  static GAMESTATE Current() { return current; }
  // A run is being played, first try or after a continue.
  static bool InPlay() { return current == GAMESTATE::PLAYING || current == GAMESTATE::PLAYING_CONTINUE; }

  static void Set(GAMESTATE state) {
    if (state == current) return;
    current = state;
    OnChanged.Raise();
  }
  // For what runs on its own only while the state stays as it is.
  static inline Event<> OnChanged;
  // Back to NONE, as before the game started.
  static void Reset() { Set(GAMESTATE::NONE); }

 private:
  static inline GAMESTATE current = GAMESTATE::NONE;
};

}  // namespace vel
