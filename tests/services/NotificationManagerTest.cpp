/*
 * These tests check which local notifications are pending as the game leaves the front and comes
 * back. The fixture puts a recording backend under NotificationManager before the menu starts, so
 * schedules and cancels end up in a list the tests can read. The ids stored in DataManager link
 * each pending entry to its role, gift or come-back reminder. The manager schedules nothing until
 * EnableLocalNotifications is called, so most tests begin with that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/MenuFixture.h"
#include "framework/HelperManager.h"
#include "platform/os/Notifications.h"
#include "services/NotificationManager.h"

namespace vel::test {
namespace {

class NotificationManagerTest : public MenuFixture {
 protected:
  void SetUp() override {
    // The recorder goes in before the base set-up and comes out after the base tear-down, so it is
    // in place for the whole life of the menu. It is a member of the fixture, so the backend must
    // be unset before the fixture is destroyed.
    Notifications::UseBackend(&recorder);
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    Notifications::UseBackend(nullptr);
  }
  static NotificationManager& Manager() { return NotificationManager::Instance(); }
  static DataManager& Data() { return DataManager::Instance(); }
  // The next gift this many seconds from now. The clock is put in the middle
  // of a second first, so that the next frame still reads the same second.
  void GiftIn(std::int64_t seconds) {
    // From 100.2 the step is 1.3, which lands on 101.5; from exactly 100.0 it is 0.5.
    device.AdvanceClock(std::ceil(device.ClockNow()) + 0.5 - device.ClockNow());
    // The gift falls due one interval after the last opening, so the interval is taken off here:
    // with 3600, opening time plus interval comes to now plus 3600.
    Data().SetPreviousGiftOpenedTime(HelperManager::UnixTimeNow() + seconds - Data().GetGiftInterval());
  }
  // Looks the reminder up by its stored id and gives null when nothing with that id is pending.
  // The pointer leads into the recorder's own entry, so read it before the next schedule or
  // cancel.
  const LocalNotification* Pending(bool comeback) const {
    const int id =
        comeback ? Data().GetSettingsComebackNotificationId() : Data().GetSettingsGiftNotificationId();
    for (const ScheduledNotification& scheduled : recorder.Pending()) {
      if (scheduled.id == id) return &scheduled.notification;
    }
    return nullptr;
  }

  RecordingNotificationBackend recorder;
};

struct DelayCase {
  const char* name;
  // Zero or less means the gift is already waiting.
  std::int64_t untilGift;
  std::int64_t giftDelay;
};

class NotificationDelayTest : public NotificationManagerTest,
                              public ::testing::WithParamInterface<DelayCase> {};

TEST_P(NotificationDelayTest, LeavingTheFrontSchedulesTheGiftAndTheComeBackReminders) {
  const DelayCase& c = GetParam();
  Manager().EnableLocalNotifications();
  GiftIn(c.untilGift);
  Background(true);
  ASSERT_EQ(2u, recorder.Pending().size());
  const LocalNotification* gift = Pending(false);
  const LocalNotification* comeback = Pending(true);
  ASSERT_TRUE(gift && comeback);
  EXPECT_EQ(c.giftDelay, gift->delaySeconds);
  EXPECT_EQ(86400, comeback->delaySeconds);
  for (const LocalNotification* shown : {gift, comeback}) {
    EXPECT_FALSE(shown->title.empty());
    // A missing translation could show up as the raw key, which a check for a non-empty title
    // alone would let through.
    EXPECT_FALSE(shown->title.starts_with("GIFT_NOTIFICATION")) << "localized, not the key";
    EXPECT_FALSE(shown->subtitle.empty());
    EXPECT_EQ(shown->title, shown->ticker);
    EXPECT_EQ("notificationsound", shown->soundName);
    EXPECT_EQ("smallnotificationicon", shown->smallIcon);
    EXPECT_EQ("Vellorin-extra", shown->extraData);
    EXPECT_EQ("Vellorin-group", shown->groupKey);
    EXPECT_FALSE(shown->groupSummary);
  }
}

// Gifts due now or 500 seconds ago both give 15, yet a gift one second away keeps its delay of 1,
// so 15 replaces only delays that have run out and is no general minimum.
INSTANTIATE_TEST_SUITE_P(Delays, NotificationDelayTest,
                         ::testing::Values(DelayCase{"GiftWaiting", 0, 15},
                                           DelayCase{"GiftLongOverdue", -500, 15},
                                           DelayCase{"GiftInAnHour", 3600, 3600},
                                           DelayCase{"GiftInOneSecond", 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NotificationManagerTest, ComingBackCancelsTheStoredOnesAndAllOthersButKeepsTheIds) {
  Manager().EnableLocalNotifications();
  Background(true);
  const int gift = Data().GetSettingsGiftNotificationId();
  const int comeback = Data().GetSettingsComebackNotificationId();
  Background(false);
  EXPECT_TRUE(recorder.Pending().empty());
  // Only the last two entries are compared, since earlier calls may have cancelled ids too; the
  // gift's id comes first.
  EXPECT_EQ((std::vector<int>{gift, comeback}),
            std::vector<int>(recorder.cancelled.end() - 2, recorder.cancelled.end()));
  EXPECT_EQ(gift, Data().GetSettingsGiftNotificationId());
  Background(true);
  // Leaving twice with no return between must still leave two entries, not four.
  Background(true);
  EXPECT_EQ(2u, recorder.Pending().size()) << "each trip away replaces the pair";
}

TEST_F(NotificationManagerTest, WhileOffNothingIsScheduledButComingBackStillCancelsAll) {
  Background(true);
  EXPECT_TRUE(recorder.Pending().empty());
  // Counted after leaving, so that the one extra call can only come from the return.
  const int cancelAlls = recorder.cancelAllCalls;
  Background(false);
  EXPECT_EQ(cancelAlls + 1, recorder.cancelAllCalls);
  Manager().AddNotification(10, "title", "subtitle", "ticker", false);
  EXPECT_TRUE(recorder.Pending().empty());
}

TEST_F(NotificationManagerTest, AnEmptyTitleIsNotScheduledAndEmptyLinesTakeTheDefaults) {
  Manager().EnableLocalNotifications();
  Manager().AddNotification(10, "", "", "", false);
  EXPECT_TRUE(recorder.Pending().empty());
  Manager().SetDefaultNotificationValues("", "default line", "default ticker");
  // The last argument picks the come-back role, which is why Pending(true) finds this entry.
  Manager().AddNotification(12.9, "title", "", "", true);
  const LocalNotification* comeback = Pending(true);
  ASSERT_NE(nullptr, comeback);
  EXPECT_EQ(12, comeback->delaySeconds) << "whole seconds, truncated";
  EXPECT_EQ("default line", comeback->subtitle);
  EXPECT_EQ("default ticker", comeback->ticker);
}

TEST_F(NotificationManagerTest, DisablingForgetsTheIdsAndTellsAfterTheSettingChanged) {
  Manager().EnableLocalNotifications();
  Background(true);
  bool toldOff = false;
  // The handler reads the stored setting while it is being told, so toldOff becomes true only if
  // the setting was already off by then.
  NotificationManager::OnNotificationsEnabled.Add(
      this, [&toldOff](bool enabled) { toldOff = !enabled && !Data().GetSettingsNotificationsEnabled(); });
  Manager().DisableLocalNotifications();
  // The event is static and the handler refers to a local, so it has to be removed before the test
  // returns.
  NotificationManager::OnNotificationsEnabled.Remove(this);
  EXPECT_TRUE(toldOff);
  EXPECT_EQ(0, Data().GetSettingsGiftNotificationId());
  EXPECT_EQ(0, Data().GetSettingsComebackNotificationId());
  EXPECT_TRUE(recorder.Pending().empty());
}

TEST(NotificationIconTest, TheLargeIconFollowsTheApiLevel) {
  // Levels 23 and 24 are the two sides of the switch.
  EXPECT_EQ("largenotificationicon", NotificationManager::LargeIconFor(23));
  EXPECT_EQ("largenotificationicon2", NotificationManager::LargeIconFor(24));
}

}  // namespace
}  // namespace vel::test
