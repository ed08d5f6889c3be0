#pragma once
#include <vector>

#include "platform/DeviceWrapper.h"

namespace vel {

// Stands between the engine and the real device and adds the bot's finger to
// the input the device reports, so the game sees it as an ordinary touch.
class BotFinger : public DeviceWrapper {
 public:
  explicit BotFinger(Device& device) : DeviceWrapper(device) {}

  // Down in the middle of the screen, or at a point (a button).
  void Press();
  void PressAt(glm::vec2 position);
  // Up where the finger went down.
  void Lift();
  // Any other input, passed on with the next frame.
  void Push(const InputEvent& event) { pending.push_back(event); }
  bool IsDown() const { return down; }

  void PollEvents(std::vector<InputEvent>& events) override;

 private:
  std::vector<InputEvent> pending;
  bool down = false;
  glm::vec2 lastPosition{0.0f};
};

}  // namespace vel
