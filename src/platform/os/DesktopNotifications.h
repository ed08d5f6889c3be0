#pragma once
#include <functional>
#include <vector>

#include "platform/os/Notifications.h"

namespace vel {

// Reminders on the desktop: the schedule is kept while the game runs, in the
// background too, and each reminder is shown as a freedesktop notification
// when it is due. Nothing is left behind when the game quits, so a reminder
// due after that never shows. A desktop without a notification service is
// reported once; the game goes on without reminders.
class DesktopNotificationBackend : public NotificationBackend {
 public:
  // Seconds on a clock that only goes forward.
  using Clock = std::function<double()>;
  // False when the desktop could not show it.
  using Shower = std::function<bool(const LocalNotification&)>;

  DesktopNotificationBackend();
  DesktopNotificationBackend(Clock clock, Shower shower);

  int Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  const std::vector<ScheduledNotification>& Pending() const override { return pending; }
  void Poll() override;

  bool ReportedMissingService() const { return reportedMissingService; }

  // Shows one notification through libnotify.
  static bool ShowOnDesktop(const LocalNotification& notification);

 private:
  Clock clock;
  Shower shower;
  std::vector<ScheduledNotification> pending;
  std::vector<double> dueAt;  // beside pending, one for each
  int nextId = 1;
  bool reportedMissingService = false;
};

}  // namespace vel
