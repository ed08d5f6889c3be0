#pragma once
#include <vector>

#include "platform/Input.h"

namespace vel {

class AudioBackend;

// What the engine needs of the machine it runs on. The headless device and
// the SDL device both implement all of it.
class Device {
 public:
  virtual ~Device() = default;
  // Waits until the next frame is due. It comes before input is read, so a
  // tap made during the wait is seen by the frame that follows it.
  virtual void WaitForNextFrame() {}
  // Input and life-cycle events since the last frame.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  // Real seconds the frame took.
  virtual double FrameSeconds() = 0;
  // Draws the world; the headless device draws nothing.
  virtual void Render() = 0;
  // The frame about to be drawn shows nothing the last one did not, so a
  // window may keep its last picture and wait longer for the next frame.
  virtual void SetScreenStill(bool /*still*/) {}
  // Work after the frame is drawn, such as capturing the screen.
  virtual void EndFrame() {}
  virtual bool IsHeadless() const = 0;
  // Where sounds go; null when the device has none, and the game runs silently.
  virtual AudioBackend* Audio() { return nullptr; }
};

}  // namespace vel
