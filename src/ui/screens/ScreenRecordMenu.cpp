/*
 * Opens and closes the recording menu and sets its buttons and icons to match the recording. Open
 * stores the state it came from, and Close hands it back for the caller to restore.
 */
#include "ui/screens/ScreenRecordMenu.h"

#include <string>

#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
#include "ui/Popup.h"

namespace vel {

using namespace menu_actions;

void ScreenRecordMenu::SetButtonUsable(bool usable) const {
  if (!button) return;
  button->interactable = usable;
  button->Object().SetActive(usable);
}

// Over the pause menu, which holds game time, the menu comes at once.
void ScreenRecordMenu::Open(GAMESTATE from) {
  previousState = from;
  if (menu) menu->Show(from == GAMESTATE::PAUSED);
}

GAMESTATE ScreenRecordMenu::Close() {
  // Copied before the field is reset, as both the hiding and the answer need it: a menu opened
  // over the pause menu also goes at once. A second Close answers NONE.
  const GAMESTATE restored = previousState;
  previousState = GAMESTATE::NONE;
  if (menu) menu->Hide(restored == GAMESTATE::PAUSED);
  return restored;
}

void ScreenRecordMenu::ShowRecording(bool recording) const {
  menu_actions::Show(recordButton, !recording);
  menu_actions::Show(stopButton, recording);
  menu_actions::Show(liveIndicator, recording);
}

void ScreenRecordMenu::ShowCamera(bool on) const {
  SetText(cameraLabel, std::string(on ? icons::ICON_FACECAM_ON : icons::ICON_FACECAM_OFF));
}

void ScreenRecordMenu::ShowMicrophone(bool on) const {
  SetText(microphoneLabel, std::string(on ? icons::ICON_MICROPHONE_ON : icons::ICON_MICROPHONE_OFF));
}

}  // namespace vel
