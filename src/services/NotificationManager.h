#pragma once
#include <array>
#include <string>
#include <string_view>

#include "framework/GenericSingleton.h"
#include "platform/Color.h"
#include "platform/Event.h"

namespace vel {

// Three translation keys: the title, the line under it and the short text
// shown as the notification arrives.
struct NotificationMessage {
  std::string_view title;
  std::string_view subtitle;
  std::string_view ticker;
};

// The two reminders scheduled while the game is away from the front: the next
// gift, and a call to come back a day later. Coming back cancels them all.
class NotificationManager : public GenericSingleton<NotificationManager> {
 public:
  static constexpr std::string_view notificationSoundFileName = "notificationsound";
  static constexpr std::string_view smallNotificationIcon = "smallnotificationicon";
  static constexpr std::string_view largeNotificationIcon = "largenotificationicon";
  static constexpr std::string_view largeNotificationIcon2 = "largenotificationicon2";
  static constexpr std::string_view EXTRA_DATA = "Vellorin-extra";
  static constexpr std::string_view GROUP_KEY = "Vellorin-group";
  // A gift already waiting is announced this long after the game leaves the front.
  static constexpr double GIFT_READY_DELAY = 15;

  static const std::array<NotificationMessage, 6> giftMessages;
  static const std::array<NotificationMessage, 3> comebackMessages;

  static inline Event<bool> OnNotificationsEnabled;

  std::string title;
  std::string subTitle;
  std::string ticker;
  Color32 notificationColor{255, 158, 41, 255};

  void EnableLocalNotifications();
  void DisableLocalNotifications();
  void CancelActiveLocalNotifications();
  void AddNextGiftNotification();
  void AddComeBackNotification();
  void AddNotification(double delaySeconds, const std::string& title, const std::string& subtitle,
                       const std::string& ticker, bool comeback);
  void SetDefaultNotificationValues(const std::string& defaultTitle, const std::string& defaultSubtitle,
                                    const std::string& defaultTicker);

  // The large icon for a device's API level.
  static std::string_view LargeIconFor(int apiLevel);

 protected:
  void Start() override { initialized = true; }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameWentToBackground();
  void AddMessage(const NotificationMessage& message, double delaySeconds, bool comeback);
};

}  // namespace vel
