#include "ui/screens/NotificationQuestion.h"

#include "ui/Popup.h"

namespace vel {

void NotificationQuestion::Show() const {
  if (window) window->Show(false);
}

void NotificationQuestion::Hide() const {
  if (window) window->Hide(false);
}

}  // namespace vel
