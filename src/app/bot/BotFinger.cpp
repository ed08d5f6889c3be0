/*
 * Queues the bot's touches until the engine polls, then hands them over once, after the device's
 * own events. The down flag pairs each press with one lift, so repeated calls of either add
 * nothing.
 */
#include "app/bot/BotFinger.h"

namespace vel {

namespace {
glm::vec2 ScreenCentre() { return {Screen::width * 0.5f, Screen::height * 0.5f}; }
}  // namespace

void BotFinger::Press() { PressAt(ScreenCentre()); }

void BotFinger::PressAt(glm::vec2 position) {
  if (down) return;
  down = true;
  lastPosition = position;
  pending.push_back({InputEvent::Kind::TOUCH_DOWN, position});
}

void BotFinger::Lift() {
  if (!down) return;
  down = false;
  pending.push_back({InputEvent::Kind::TOUCH_UP, lastPosition});
}

void BotFinger::PollEvents(std::vector<InputEvent>& events) {
  device.PollEvents(events);
  events.insert(events.end(), pending.begin(), pending.end());
  pending.clear();
}

}  // namespace vel
