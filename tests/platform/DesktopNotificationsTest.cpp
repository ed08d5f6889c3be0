/*
 * Drives the notification backend with a clock set by hand and a callback that records what it is
 * asked to show, so reminders fall due without waiting. Schedule notes a reminder, Poll shows
 * those whose time has come, and the callback's result tells the backend whether the desktop can
 * show them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/DesktopNotifications.h"

namespace vel {
namespace {

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  LocalNotification Reminder(const std::string& title, std::int64_t delay) {
    LocalNotification notification;
    notification.title = title;
    notification.subtitle = title + " line";
    notification.delaySeconds = delay;
    return notification;
  }
  // The clock is set first because Poll reads it to decide what is due.
  void At(double seconds) {
    now = seconds;
    desktop.Poll();
  }

  // Starting at 100 keeps due times apart from delays: a delay of 15 is due at 115.
  double now = 100;
  bool serviceThere = true;
  std::vector<std::string> shown;
  // Declared last, because its callbacks use the members above, which must be built before it and
  // outlive it.
  DesktopNotificationBackend desktop{[this] { return now; },
                                     [this](const LocalNotification& notification) {
                                       shown.push_back(notification.title);
                                       // The title is recorded even when this is false, so shown
                                       // counts attempts.
                                       return serviceThere;
                                     }};
};

TEST_F(DesktopNotificationsTest, EachReminderShowsOnceWhenItIsDue) {
  desktop.Schedule(Reminder("gift", 15));
  desktop.Schedule(Reminder("comeback", 86400));
  At(114.9);
  EXPECT_TRUE(shown.empty());
  At(115);
  EXPECT_EQ((std::vector<std::string>{"gift"}), shown);
  At(200);
  EXPECT_EQ(1u, shown.size()) << "shown once";
  ASSERT_EQ(1u, desktop.Pending().size());
  EXPECT_EQ("comeback", desktop.Pending()[0].notification.title);
  At(100 + 86400);
  EXPECT_EQ((std::vector<std::string>{"gift", "comeback"}), shown);
  EXPECT_TRUE(desktop.Pending().empty());
}

TEST_F(DesktopNotificationsTest, CancelledRemindersNeverShowAndUnknownIdsAreIgnored) {
  const int gift = desktop.Schedule(Reminder("gift", 15));
  desktop.Schedule(Reminder("comeback", 30));
  desktop.Cancel(gift);
  // An id that was never handed out; the other reminder must stay scheduled.
  desktop.Cancel(gift + 100);
  // Past 115, when the cancelled one was due, and before 130.
  At(120);
  EXPECT_TRUE(shown.empty());
  At(130);
  EXPECT_EQ((std::vector<std::string>{"comeback"}), shown);
  desktop.Schedule(Reminder("again", 1));
  desktop.CancelAll();
  At(1000);
  EXPECT_EQ(1u, shown.size());
}

TEST_F(DesktopNotificationsTest, AMissingServiceIsReportedOnceAndTheScheduleGoesOn) {
  serviceThere = false;
  desktop.Schedule(Reminder("first", 1));
  desktop.Schedule(Reminder("second", 2));
  testing::internal::CaptureStderr();
  // The reminders fall due in two separate polls, and both fail, yet the message is printed once.
  At(101);
  At(102);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(2u, shown.size()) << "each due one is still tried";
  EXPECT_TRUE(desktop.ReportedMissingService());
  EXPECT_EQ("vellorin: this desktop has no notification service; reminders are not shown\n", err);
}

}  // namespace
}  // namespace vel
