#pragma once
#include <optional>

#include "config/Enums.h"

namespace vel {

// Counts the runs that have ended, each when its game-end menu comes in, for
// a program told to stop after so many (--runs).
class RunLimit {
 public:
  explicit RunLimit(std::optional<int> runs) : runs(runs) {}
  // Looks at the game state after a frame; true once the last run asked for has ended.
  bool Reached();

 private:
  std::optional<int> runs;
  int ended = 0;
  GAMESTATE seen = GAMESTATE::NONE;
};

}  // namespace vel
