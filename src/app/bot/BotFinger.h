#pragma once
#include <vector>

#include "platform/Device.h"

namespace vel {

// Stands between the engine and the real device and adds the bot's finger to
// the input the device reports, so the game sees it as an ordinary touch.
class BotFinger : public Device {
 public:
  explicit BotFinger(Device& device) : device(device) {}

  void Press();
  void Lift();
  bool IsDown() const { return down; }

  void PollEvents(std::vector<InputEvent>& events) override;
  double FrameSeconds() override { return device.FrameSeconds(); }
  void Render() override { device.Render(); }
  void EndFrame() override { device.EndFrame(); }
  bool IsHeadless() const override { return device.IsHeadless(); }
  AudioBackend* Audio() override { return device.Audio(); }

 private:
  Device& device;
  std::vector<InputEvent> pending;
  bool down = false;
};

}  // namespace vel
