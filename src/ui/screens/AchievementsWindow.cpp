/*
 * Builds the list text anew from the achievements manager at each Show, so progress made while the
 * window is open appears the next time.
 */
#include "ui/screens/AchievementsWindow.h"

#include <string>
#include <string_view>

#include "services/AchievementsManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"

namespace vel {

using namespace menu_actions;

namespace {

// Achievements without a name of their own are not listed.
std::string_view NameKey(ACHIEVEMENT id) {
  return id == ACHIEVEMENT::SCORE_10 ? text_keys::ACHIEVEMENT_SCORE_10 : std::string_view();
}

}  // namespace

void AchievementsWindow::Show() const {
  std::string lines;
  for (const Achievement& achievement : AchievementsManager::Instance().achievements) {
    const std::string_view name = NameKey(achievement.id);
    if (name.empty()) continue;
    // The cast cuts any fraction, so 99.9 would read 99.
    const std::string args[] = {std::to_string(static_cast<int>(achievement.progress))};
    // Added only once a line exists, so skipped achievements leave no blank lines.
    if (!lines.empty()) lines += '\n';
    lines += Localized(name);
    lines += "  ";
    lines += FormatText(Localized(text_keys::PROGRESS_PERCENT), args);
  }
  SetText(listLabel, lines);
  // Qualified because the member Show hides the namespace's function here, despite the using
  // directive.
  menu_actions::Show(root, true);
}

void AchievementsWindow::Hide() const { menu_actions::Show(root, false); }

bool AchievementsWindow::Showing() const { return menu_actions::Showing(root); }

}  // namespace vel
