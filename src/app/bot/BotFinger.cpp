#include "app/bot/BotFinger.h"

namespace vel {

namespace {
glm::vec2 ScreenCentre() { return {Screen::width * 0.5f, Screen::height * 0.5f}; }
}  // namespace

void BotFinger::Press() {
  if (down) return;
  down = true;
  pending.push_back({InputEvent::Kind::TOUCH_DOWN, ScreenCentre()});
}

void BotFinger::Lift() {
  if (!down) return;
  down = false;
  pending.push_back({InputEvent::Kind::TOUCH_UP, ScreenCentre()});
}

void BotFinger::PollEvents(std::vector<InputEvent>& events) {
  device.PollEvents(events);
  events.insert(events.end(), pending.begin(), pending.end());
  pending.clear();
}

}  // namespace vel
