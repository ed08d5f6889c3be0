/*
 * Plays back a kept run: the last one from the game end menu, the best one from the leaderboards.
 * Both clicks end in WatchRun, which does nothing when there is no replay store or no file, and
 * otherwise logs a failure and tells the player.
 */
#include <iostream>
#include <string>

#include "framework/GameState.h"
#include "services/RunReplays.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

// The menus under the replay's window stay as they are.
void UIManager::GameEndMenuWatchClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (GameState::Current() != GAMESTATE::GAMEEND_MENU) return;
  // Kept can be null, so a missing store is passed on as a missing file.
  WatchRun(RunReplays::Kept() ? RunReplays::Kept()->LastRun() : std::nullopt);
}

void UIManager::LeaderboardsWatchBestClicked() {
  Click(SOUND::BUTTON_CLICK);
  WatchRun(RunReplays::Kept() ? RunReplays::Kept()->BestRun() : std::nullopt);
}

void UIManager::WatchRun(const std::optional<std::string>& file) {
  RunReplays* replays = RunReplays::Kept();
  if (!replays || !file) return;
  const Status watched = replays->Watch(*file);
  if (watched.Ok()) return;
  std::cerr << "vellorin: cannot play the replay " << *file << ": " << watched.Reason() << "\n";
  message.Show(Localized(text_keys::REPLAY_NOT_OPENED), false, {}, true, false);
}

}  // namespace vel
