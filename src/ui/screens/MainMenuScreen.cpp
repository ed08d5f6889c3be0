/*
 * Shows or hides the main menu and spaces its active buttons evenly around the row's centre before
 * it appears.
 */
#include "ui/screens/MainMenuScreen.h"

#include <vector>

#include "platform/ui/Canvas.h"
#include "ui/MenuActions.h"
#include "ui/TimerButton.h"

namespace vel {

void MainMenuScreen::Show(bool on) const {
  if (on) ArrangeButtonRow();
  menu_actions::Show(root, on);
}

void MainMenuScreen::UpdateLanguage() const {
  if (giftTimerButton) giftTimerButton->UpdateLanguage();
}

void MainMenuScreen::ArrangeButtonRow() const {
  if (!buttonRow) return;
  std::vector<RectTransform*> shown;
  for (Transform* child : buttonRow->transform.Children()) {
    auto* rect = child->Object().GetComponent<RectTransform>();
    if (rect && child->Object().ActiveSelf()) shown.push_back(rect);
  }
  // Three buttons start at -200 and stand at -200, 0 and 200. The empty case is split off because
  // size() - 1 would wrap around.
  const float first = -0.5f * ROW_SPACING * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
  for (std::size_t i = 0; i < shown.size(); ++i)
    shown[i]->anchoredPosition.x = first + ROW_SPACING * static_cast<float>(i);
}

}  // namespace vel
