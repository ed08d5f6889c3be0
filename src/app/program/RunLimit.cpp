/*
 * Counts a run as ended only when the game-end menu replaces another state.
 */
#include "app/program/RunLimit.h"

#include "framework/GameState.h"

namespace vel {

bool RunLimit::Reached() {
  const GAMESTATE now = GameState::Current();
  if (now == GAMESTATE::GAMEEND_MENU && seen != now) ++ended;
  seen = now;
  return runs && ended >= *runs;
}

}  // namespace vel
