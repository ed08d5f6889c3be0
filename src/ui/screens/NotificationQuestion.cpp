#include "ui/screens/NotificationQuestion.h"

#include "ui/Popup.h"

namespace vel {

void NotificationQuestion::Show() const {
  if (window) window->Show(false);
}

// Answered while still coming in, the question goes at once: it closes with
// the gift menu under it, however quickly the answer came.
void NotificationQuestion::Hide() const {
  if (window) window->Hide(window->Animating());
}

}  // namespace vel
