#include "services/ScreenshotManager.h"

#include "services/AudioManager.h"

namespace vel {

void ScreenshotManager::TakeScreenshot(float delay) { StartRoutine(WaitAndTakeScreenshot(delay)); }

Routine ScreenshotManager::WaitAndTakeScreenshot(float delay) {
  co_await NextFrame{};
  AudioManager::Instance().PlaySound(SOUND::CAMERA);
  co_await WaitSeconds{delay};
  screenShot.reset();
  OnScreenshotCapturing.Raise(true);
  ScreenCapture::Request();
  // The device answers once it has drawn the frame.
  co_await NextFrame{};
  screenShot = ScreenCapture::Take();
  OnScreenshotCapturing.Raise(false);
  if (screenShot) OnScreenshotAvailable.Raise();
}

}  // namespace vel
