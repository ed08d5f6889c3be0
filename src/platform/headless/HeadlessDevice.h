#pragma once
#include <optional>
#include <vector>

#include "platform/Device.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace vel {

// A device with no window: fixed frame steps, input injected by the caller and
// a UTC clock that moves with the frames and when told to.
class HeadlessDevice : public Device {
 public:
  // startUnixSeconds is what the UTC clock reads at frame 0; without it, the
  // machine's clock at the device's creation.
  explicit HeadlessDevice(double stepSeconds = 1.0 / 60.0, std::optional<double> startUnixSeconds = {});
  ~HeadlessDevice() override;

  void PollEvents(std::vector<InputEvent>& out) override;
  double FrameSeconds() override { return step; }
  // Draws nothing: an offscreen camera someone listens to renders a blank
  // picture of the screen's size.
  void Render() override;
  bool IsHeadless() const override { return true; }
  // Records every sound the game asks for.
  RecordingAudioBackend* Audio() override { return &audio; }

  // Queues an event for the next frame.
  void Push(InputEvent event) { pending.push_back(event); }
  void TouchDown(float x, float y) { Push({InputEvent::Kind::TOUCH_DOWN, {x, y}}); }
  void TouchUp(float x, float y) { Push({InputEvent::Kind::TOUCH_UP, {x, y}}); }
  void AdvanceClock(double seconds) { clockOffset += seconds; }
  double ClockNow() const;

 private:
  double step;
  double startUnix;
  double clockOffset = 0;
  double elapsed = 0;
  std::vector<InputEvent> pending;
  RecordingAudioBackend audio;
};

}  // namespace vel
