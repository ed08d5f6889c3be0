#pragma once
#include "data/DataManager.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// Local reminder notifications; ready when it starts. The player's setting is
// changed only here, and every change is announced.
class NotificationManager : public GenericSingleton<NotificationManager> {
 public:
  static inline Event<bool> OnNotificationsEnabled;

  void EnableLocalNotifications() {
    DataManager::Instance().SetSettingsNotificationsEnabled(true);
    OnNotificationsEnabled.Raise(true);
  }
  // The reminders' ids are forgotten with the setting.
  void DisableLocalNotifications() {
    DataManager& data = DataManager::Instance();
    data.SetSettingsGiftNotificationId(0);
    data.SetSettingsComebackNotificationId(0);
    data.SetSettingsNotificationsEnabled(false);
    OnNotificationsEnabled.Raise(false);
  }

 protected:
  void Start() override { initialized = true; }
};

}  // namespace vel
