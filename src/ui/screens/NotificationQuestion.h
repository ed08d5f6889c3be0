#pragma once

namespace vel {

class Popup;

// The question over the gift menu whether the game may send reminders.
class NotificationQuestion {
 public:
  Popup* window = nullptr;

  void Show() const;
  void Hide() const;
};

}  // namespace vel
