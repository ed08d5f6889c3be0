#pragma once
#include <vector>

#include "platform/Device.h"

namespace vel {

// A device that stands in front of another and passes every call on; one that
// changes what a frame brings (its input, its time, where its sounds go)
// overrides just that.
class DeviceWrapper : public Device {
 public:
  explicit DeviceWrapper(Device& wrapped) : device(wrapped) {}

  void WaitForNextFrame() override { device.WaitForNextFrame(); }
  void PollEvents(std::vector<InputEvent>& events) override { device.PollEvents(events); }
  double FrameSeconds() override { return device.FrameSeconds(); }
  void SetScreenStill(bool still) override { device.SetScreenStill(still); }
  void Render() override { device.Render(); }
  void EndFrame() override { device.EndFrame(); }
  bool IsHeadless() const override { return device.IsHeadless(); }
  AudioBackend* Audio() override { return device.Audio(); }

 protected:
  Device& device;
};

}  // namespace vel
