/*
 * Keeps one routine swapping the glyph for as long as timerActive is set.
 */
#include "ui/TapButton.h"

#include "platform/ui/Canvas.h"
#include "ui/IconGlyphs.h"

namespace vel {

void TapButton::ShowFinger(bool tapping) {
  if (!tapIconLabel) return;
  tapIconLabel->text = tapping ? icons::ICON_FINGER_TAP : icons::ICON_FINGER;
  tapIconLabel->fontSize = tapping ? ICON_FINGER_TAP_SIZE : ICON_FINGER_SIZE;
}

void TapButton::OnEnable() {
  if (timerActive) return;
  ShowFinger(false);
  tapCoroutine = StartRoutine(Alternate());
}

void TapButton::OnDisable() {
  if (!timerActive) return;
  StopRoutine(tapCoroutine);
  ShowFinger(false);
  timerActive = false;
}

Routine TapButton::Alternate() {
  timerActive = true;
  // Starts with the tap because OnEnable already shows the pointing finger: point at 0, tap at
  // 0.75, point at 1.5 seconds.
  for (bool tapping = true; timerActive; tapping = !tapping) {
    co_await WaitSeconds{SWITCH_TIME};
    ShowFinger(tapping);
  }
}

}  // namespace vel
