#pragma once
#include <vector>

#include "platform/Device.h"

namespace vel {

// Stands between the engine and the real device and adds the bot's finger to
// the input the device reports, so the game sees it as an ordinary touch.
class BotFinger : public Device {
 public:
  explicit BotFinger(Device& device) : device(device) {}

  // Down in the middle of the screen, or at a point (a button).
  void Press();
  void PressAt(glm::vec2 position);
  // Up where the finger went down.
  void Lift();
  // Any other input, passed on with the next frame.
  void Push(const InputEvent& event) { pending.push_back(event); }
  bool IsDown() const { return down; }

  void WaitForNextFrame() override { device.WaitForNextFrame(); }
  void PollEvents(std::vector<InputEvent>& events) override;
  double FrameSeconds() override { return device.FrameSeconds(); }
  void SetScreenStill(bool still) override { device.SetScreenStill(still); }
  void Render() override { device.Render(); }
  void EndFrame() override { device.EndFrame(); }
  bool IsHeadless() const override { return device.IsHeadless(); }
  AudioBackend* Audio() override { return device.Audio(); }

 private:
  Device& device;
  std::vector<InputEvent> pending;
  bool down = false;
  glm::vec2 lastPosition{0.0f};
};

}  // namespace vel
