#include "app/scenario/GiftDump.h"

#include <algorithm>

#include "data/DataManager.h"
#include "platform/os/Notifications.h"
#include "ui/UIManager.h"

namespace vel {

void AddGiftState(nlohmann::json& state) {
  if (DataManager::Exists()) {
    const std::int64_t untilNext = DataManager::Instance().GetTimeUntilNextGift();
    // A gift that is due counts 0: how long ago it became due (or, never set, the
    // whole clock) would read as a countdown.
    state["gift"] = {{"secondsUntilNext", std::max<std::int64_t>(0, untilNext)},
                     {"ready", untilNext <= 0},
                     {"reward", UIManager::Exists() ? UIManager::Instance().gift.reward : 0}};
  }
  nlohmann::json scheduled = nlohmann::json::array();
  for (const ScheduledNotification& pending : Notifications::Backend().Pending()) {
    scheduled.push_back({{"id", pending.id},
                         {"delay", pending.notification.delaySeconds},
                         {"title", pending.notification.title}});
  }
  state["notifications"] = scheduled;
}

}  // namespace vel
