#include "ui/screens/MainMenuScreen.h"

#include "ui/MenuActions.h"
#include "ui/TimerButton.h"

namespace vel {

void MainMenuScreen::Show(bool on) const { menu_actions::Show(root, on); }

void MainMenuScreen::UpdateLanguage() const {
  if (giftTimerButton) giftTimerButton->UpdateLanguage();
}

}  // namespace vel
