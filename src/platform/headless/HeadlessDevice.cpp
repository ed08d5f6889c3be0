/*
 * Drives time and input by hand: each poll moves the clock one step and hands over the queued
 * events.
 */
#include "platform/headless/HeadlessDevice.h"

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"

namespace vel {

HeadlessDevice::HeadlessDevice(double stepSeconds, std::optional<double> startUnixSeconds)
    : step(stepSeconds), startUnix(startUnixSeconds.value_or(UtcClock::SystemSeconds())) {
  // The source captures this, so the destructor must put the system clock back before the object
  // goes.
  UtcClock::SetSource([this] { return ClockNow(); });
}

HeadlessDevice::~HeadlessDevice() { UtcClock::UseSystemClock(); }

double HeadlessDevice::ClockNow() const { return startUnix + elapsed + clockOffset; }

void HeadlessDevice::PollEvents(std::vector<InputEvent>& out) {
  // At a step of 0.5, three polls move ClockNow by 1.5 seconds, however long they really take.
  elapsed += step;
  out.insert(out.end(), pending.begin(), pending.end());
  pending.clear();
}

void HeadlessDevice::Render() {
  for (Camera* camera : Camera::OffscreenWithListeners()) {
    camera->OnRendered.Raise(ScreenPicture::Blank(Screen::width, Screen::height));
  }
}

}  // namespace vel
