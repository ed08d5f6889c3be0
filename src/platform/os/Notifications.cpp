/*
 * Numbers reminders from 1 and keeps them in memory, and notes each Cancel call, even for an id
 * that is not pending.
 */
#include "platform/os/Notifications.h"

namespace vel {

int RecordingNotificationBackend::Schedule(const LocalNotification& notification) {
  pending.push_back({nextId, notification});
  return nextId++;
}

void RecordingNotificationBackend::Cancel(int id) {
  cancelled.push_back(id);
  std::erase_if(pending, [id](const ScheduledNotification& scheduled) { return scheduled.id == id; });
}

void RecordingNotificationBackend::CancelAll() {
  ++cancelAllCalls;
  pending.clear();
}

}  // namespace vel
