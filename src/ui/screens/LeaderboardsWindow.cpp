/*
 * Writes the given board figures into the labels before showing the window, so it does not open on
 * old numbers.
 */
#include "ui/screens/LeaderboardsWindow.h"

#include <string>

#include "services/LocalGamesService.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"

namespace vel {

using namespace menu_actions;

void LeaderboardsWindow::Show(const LeaderboardsScreen& boards) const {
  SetText(bestLabel, std::to_string(boards.best));
  SetText(totalLabel, std::to_string(boards.total));
  // With no runs kept there is no place to report.
  if (boards.runsKept == 0) {
    SetText(placeLabel, Localized(text_keys::NO_RUNS_YET));
  } else {
    // The place goes first, then the count, as in 3 and 12.
    const std::string args[] = {std::to_string(boards.lastRunPlace), std::to_string(boards.runsKept)};
    SetText(placeLabel, FormatText(Localized(text_keys::LAST_RUN_PLACE), args));
  }
  // Qualified because plain Show would find the member here.
  menu_actions::Show(root, true);
}

void LeaderboardsWindow::Hide() const { menu_actions::Show(root, false); }

bool LeaderboardsWindow::Showing() const { return menu_actions::Showing(root); }

}  // namespace vel
