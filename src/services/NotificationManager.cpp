/*
 * Schedules two local reminders when the game goes to the background or quits, one for the next
 * gift and one calling the player back, and cancels them when it returns to the front. Each
 * reminder starts as a randomly picked set of translation keys, which AddMessage turns into text
 * and AddNotification hands to the backend. The ids that come back are stored through DataManager,
 * where the cancelling code reads them. Nothing is scheduled while the player's setting forbids
 * it.
 */
#include "services/NotificationManager.h"

#include <cstdint>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/HelperManager.h"
#include "platform/Random.h"
#include "platform/os/Notifications.h"
#include "services/HardwareManager.h"
#include "text/LocalizationManager.h"
#include "text/TextKeys.h"

namespace vel {

namespace {

constexpr int LARGE_ICON_2_FROM_API_LEVEL = 24;

// A missing DataManager counts as not allowed, so code that has passed this check can use its
// instance directly.
bool NotificationsAllowed() {
  return DataManager::Exists() && DataManager::Instance().GetSettingsNotificationsEnabled();
}

// Without a LocalizationManager the text is empty, and AddNotification then drops the message for
// its empty title.
std::string Localized(std::string_view key) {
  return LocalizationManager::Exists() ? LocalizationManager::Instance().Get(key) : std::string();
}

}  // namespace

using namespace text_keys;

// The third key repeats the first, so the ticker carries the same text as the title.
const std::array<NotificationMessage, 6> NotificationManager::giftMessages{{
    {GIFT_NOTIFICATION_1, GIFT_NOTIFICATION_1_SUBTITLE, GIFT_NOTIFICATION_1},
    {GIFT_NOTIFICATION_2, GIFT_NOTIFICATION_2_SUBTITLE, GIFT_NOTIFICATION_2},
    {GIFT_NOTIFICATION_3, GIFT_NOTIFICATION_3_SUBTITLE, GIFT_NOTIFICATION_3},
    {GIFT_NOTIFICATION_4, GIFT_NOTIFICATION_4_SUBTITLE, GIFT_NOTIFICATION_4},
    {GIFT_NOTIFICATION_5, GIFT_NOTIFICATION_5_SUBTITLE, GIFT_NOTIFICATION_5},
    {GIFT_NOTIFICATION_6, GIFT_NOTIFICATION_6_SUBTITLE, GIFT_NOTIFICATION_6},
}};

const std::array<NotificationMessage, 3> NotificationManager::comebackMessages{{
    {COMEBACK_NOTIFICATION_1, COMEBACK_NOTIFICATION_1_SUBTITLE, COMEBACK_NOTIFICATION_1},
    {COMEBACK_NOTIFICATION_2, COMEBACK_NOTIFICATION_2_SUBTITLE, COMEBACK_NOTIFICATION_2},
    {COMEBACK_NOTIFICATION_3, COMEBACK_NOTIFICATION_3_SUBTITLE, COMEBACK_NOTIFICATION_3},
}};

void NotificationManager::OnEnable() {
  HardwareManager::OnGameWentToBackground.Add(this, [this] { OnGameWentToBackground(); });
  // Quitting schedules the same reminders as going to the background.
  HardwareManager::OnGameQuit.Add(this, [this] { OnGameWentToBackground(); });
  HardwareManager::OnGameCameToForeground.Add(this, [this] { CancelActiveLocalNotifications(); });
}

void NotificationManager::OnDisable() {
  HardwareManager::OnGameWentToBackground.Remove(this);
  HardwareManager::OnGameQuit.Remove(this);
  HardwareManager::OnGameCameToForeground.Remove(this);
}

void NotificationManager::Update() { Notifications::Backend().Poll(); }

void NotificationManager::OnGameWentToBackground() {
  if (!NotificationsAllowed()) return;
  // Cancelling first keeps a single pair of reminders pending, even if a trip to the background is
  // followed by a quit and this runs twice.
  CancelActiveLocalNotifications();
  AddNextGiftNotification();
  AddComeBackNotification();
}

void NotificationManager::EnableLocalNotifications() {
  DataManager::Instance().SetSettingsNotificationsEnabled(true);
  OnNotificationsEnabled.Raise(true);
}

void NotificationManager::DisableLocalNotifications() {
  // This must come before the ids are set to 0, because it reads them to know what to cancel. An
  // id of 0 means that none is stored.
  CancelActiveLocalNotifications();
  DataManager& data = DataManager::Instance();
  data.SetSettingsGiftNotificationId(0);
  data.SetSettingsComebackNotificationId(0);
  data.SetSettingsNotificationsEnabled(false);
  OnNotificationsEnabled.Raise(false);
}

// The stored ids are kept: only disabling forgets them.
void NotificationManager::CancelActiveLocalNotifications() {
  NotificationBackend& backend = Notifications::Backend();
  if (DataManager::Exists()) {
    const DataManager& data = DataManager::Instance();
    if (data.GetSettingsGiftNotificationId() != 0) backend.Cancel(data.GetSettingsGiftNotificationId());
    if (data.GetSettingsComebackNotificationId() != 0)
      backend.Cancel(data.GetSettingsComebackNotificationId());
  }
  // Reached even without a DataManager, when the single ids cannot be read.
  backend.CancelAll();
}

void NotificationManager::AddNextGiftNotification() {
  if (!NotificationsAllowed()) return;
  const std::int64_t untilGift = DataManager::Instance().GetTimeUntilNextGift();
  // The index has to stay below the array size, so this relies on Range leaving out its upper
  // bound.
  const NotificationMessage& message = giftMessages[Random::Range(0, static_cast<int>(giftMessages.size()))];
  // A gift due in 3600 seconds is announced after 3600; with 0 or a negative time left the gift is
  // already waiting and GIFT_READY_DELAY applies.
  AddMessage(message, untilGift > 0 ? static_cast<double>(untilGift) : GIFT_READY_DELAY, false);
}

void NotificationManager::AddComeBackNotification() {
  if (!NotificationsAllowed()) return;
  const NotificationMessage& message =
      comebackMessages[Random::Range(0, static_cast<int>(comebackMessages.size()))];
  AddMessage(message, static_cast<double>(GameConfig::COME_BACK_NOTIFICATION_TIME), true);
}

void NotificationManager::AddMessage(const NotificationMessage& message, double delaySeconds, bool comeback) {
  // This tests the key; the translated title is tested again in AddNotification.
  if (message.title.empty()) return;
  AddNotification(delaySeconds, Localized(message.title), Localized(message.subtitle),
                  Localized(message.ticker), comeback);
}

// An empty title drops the notification, while an empty subtitle or ticker falls back to the
// defaults held in subTitle and ticker. The setting is checked here too, since this method is
// public and can be called without the other steps.
void NotificationManager::AddNotification(double delaySeconds, const std::string& notificationTitle,
                                          const std::string& subtitle, const std::string& notificationTicker,
                                          bool comeback) {
  if (!NotificationsAllowed() || notificationTitle.empty()) return;
  LocalNotification notification;
  // The fraction is cut off, so 15.9 becomes 15 seconds.
  notification.delaySeconds = static_cast<std::int64_t>(delaySeconds);
  notification.title = notificationTitle;
  notification.subtitle = subtitle.empty() ? subTitle : subtitle;
  notification.ticker = notificationTicker.empty() ? ticker : notificationTicker;
  notification.soundName = notificationSoundFileName;
  notification.smallIcon = smallNotificationIcon;
  // The version reported on this platform is 0, which selects largeNotificationIcon.
  notification.largeIcon = LargeIconFor(HardwareManager::GetAndroidSDKVersion());
  notification.extraData = EXTRA_DATA;
  notification.groupKey = GROUP_KEY;
  notification.colorArgb = HelperManager::Color32ToARGB(notificationColor);
  notification.groupSummary = false;
  const int id = Notifications::Backend().Schedule(notification);
  DataManager& data = DataManager::Instance();
  // Each kind has one slot, and a new id overwrites the old one without cancelling it. Anyone
  // scheduling the same kind again should cancel first, as OnGameWentToBackground does.
  if (comeback) {
    data.SetSettingsComebackNotificationId(id);
  } else {
    data.SetSettingsGiftNotificationId(id);
  }
}

void NotificationManager::SetDefaultNotificationValues(const std::string& defaultTitle,
                                                       const std::string& defaultSubtitle,
                                                       const std::string& defaultTicker) {
  title = defaultTitle;
  subTitle = defaultSubtitle;
  ticker = defaultTicker;
}

// The limit itself belongs to the newer icon: 23 gives largeNotificationIcon, 24 gives
// largeNotificationIcon2.
std::string_view NotificationManager::LargeIconFor(int apiLevel) {
  return apiLevel >= LARGE_ICON_2_FROM_API_LEVEL ? largeNotificationIcon2 : largeNotificationIcon;
}

}  // namespace vel
