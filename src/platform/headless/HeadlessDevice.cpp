#include "platform/headless/HeadlessDevice.h"

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/ScreenCapture.h"

namespace vel {

HeadlessDevice::HeadlessDevice(double stepSeconds, std::optional<double> startUnixSeconds)
    : step(stepSeconds), startUnix(startUnixSeconds.value_or(UtcClock::SystemSeconds())) {
  UtcClock::SetSource([this] { return ClockNow(); });
}

HeadlessDevice::~HeadlessDevice() { UtcClock::UseSystemClock(); }

double HeadlessDevice::ClockNow() const { return startUnix + elapsed + clockOffset; }

void HeadlessDevice::PollEvents(std::vector<InputEvent>& out) {
  elapsed += step;
  out.insert(out.end(), pending.begin(), pending.end());
  pending.clear();
}

void HeadlessDevice::Render() {
  if (!ScreenCapture::Requested()) return;
  ScreenPicture blank;
  blank.width = Screen::width;
  blank.height = Screen::height;
  blank.rgb.assign(static_cast<std::size_t>(blank.width) * static_cast<std::size_t>(blank.height) * 3, 0);
  ScreenCapture::Deliver(std::move(blank));
}

}  // namespace vel
