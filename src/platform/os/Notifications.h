#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vel {

// One reminder handed to the desktop's notification facility.
struct LocalNotification {
  std::int64_t delaySeconds = 0;
  std::string title;
  std::string subtitle;
  std::string ticker;
  std::string soundName;
  std::string smallIcon;
  std::string largeIcon;
  std::string extraData;
  std::string groupKey;
  std::int32_t colorArgb = 0;
  bool groupSummary = false;
};

struct ScheduledNotification {
  int id = 0;
  LocalNotification notification;
};

// Where reminders are scheduled and cancelled. The facility numbers what it
// schedules; an id it no longer knows is cancelled without effect.
class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  virtual int Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // Scheduled and not cancelled yet, oldest first.
  virtual const std::vector<ScheduledNotification>& Pending() const = 0;
  // Called every frame: a facility that keeps its own schedule shows what is due.
  virtual void Poll() {}
};

// Keeps the schedule in memory and shows nothing: the tests' facility, and the
// game's where the desktop has none.
class RecordingNotificationBackend : public NotificationBackend {
 public:
  int Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  const std::vector<ScheduledNotification>& Pending() const override { return pending; }

  std::vector<int> cancelled;
  int cancelAllCalls = 0;

 private:
  std::vector<ScheduledNotification> pending;
  int nextId = 1;
};

// The facility in use; a recorder until another is put in place.
class Notifications {
 public:
  static NotificationBackend& Backend() { return backend ? *backend : fallback; }
  // Null puts the recorder back.
  static void UseBackend(NotificationBackend* use) { backend = use; }

 private:
  static inline NotificationBackend* backend = nullptr;
  static inline RecordingNotificationBackend fallback;
};

}  // namespace vel
