/*
 * Switches the question and its background on or off together.
 */
#include "ui/screens/ExitQuestion.h"

#include "ui/MenuActions.h"

namespace vel {

void ExitQuestion::Show(bool on) const {
  menu_actions::Show(window, on);
  menu_actions::Show(background, on);
}

}  // namespace vel
