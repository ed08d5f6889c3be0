/*
 * Keeps reminders in two parallel lists, the reminder and its due time, and hands each to the
 * shower once Poll finds its time reached. The clock and the shower are passed in, with the steady
 * clock and libnotify as defaults. Nothing is shown between calls to Poll, so it has to be called
 * regularly.
 */
#include "platform/os/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <chrono>
#include <iostream>
#include <utility>

namespace vel {

namespace {

constexpr const char* APP_NAME = "Vellorin";
constexpr const char* ICON = "applications-games";

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopNotificationBackend::DesktopNotificationBackend()
    : DesktopNotificationBackend(SteadySeconds, ShowOnDesktop) {}

DesktopNotificationBackend::DesktopNotificationBackend(Clock clockToUse, Shower showerToUse)
    : clock(std::move(clockToUse)), shower(std::move(showerToUse)) {}

int DesktopNotificationBackend::Schedule(const LocalNotification& notification) {
  // Both lists grow together, and index i must mean the same reminder in each. Ids start at 1 and
  // are not reused, even after CancelAll.
  pending.push_back({nextId, notification});
  dueAt.push_back(clock() + static_cast<double>(notification.delaySeconds));
  return nextId++;
}

void DesktopNotificationBackend::Cancel(int id) {
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].id != id) continue;
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    dueAt.erase(dueAt.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void DesktopNotificationBackend::CancelAll() {
  pending.clear();
  dueAt.clear();
}

void DesktopNotificationBackend::Poll() {
  if (pending.empty()) return;
  const double now = clock();
  // The index stays put after an erase, because the next reminder has moved into its place.
  for (std::size_t i = 0; i < pending.size();) {
    if (dueAt[i] > now) {
      ++i;
      continue;
    }
    // Taken out before it is shown, so a reminder that fails to show is not tried again.
    const LocalNotification due = std::move(pending[i].notification);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    dueAt.erase(dueAt.begin() + static_cast<std::ptrdiff_t>(i));
    if (!shower(due) && !reportedMissingService) {
      reportedMissingService = true;
      std::cerr << "vellorin: this desktop has no notification service; reminders are not shown\n";
    }
  }
}

bool DesktopNotificationBackend::ShowOnDesktop(const LocalNotification& notification) {
  // Runs once, at the first reminder; its result holds for the rest of the process.
  static const bool ready = notify_init(APP_NAME);
  if (!ready) return false;
  NotifyNotification* shown =
      notify_notification_new(notification.title.c_str(), notification.subtitle.c_str(), ICON);
  notify_notification_set_app_name(shown, APP_NAME);
  GError* error = nullptr;
  const bool ok = notify_notification_show(shown, &error);
  if (error) g_error_free(error);
  g_object_unref(G_OBJECT(shown));
  return ok;
}

}  // namespace vel
