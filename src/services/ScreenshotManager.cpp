/*
 * Runs each shot as a routine spread over several frames: sound, wait, one frame with the
 * screenshot camera's object active, then the event. The picture itself arrives through
 * screenShot, which ScreenshotCamera fills.
 */
#include "services/ScreenshotManager.h"

#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "services/AudioManager.h"

namespace vel {

void ScreenshotManager::TakeScreenshot(float delay) { StartRoutine(WaitAndTakeScreenshot(delay)); }

Routine ScreenshotManager::WaitAndTakeScreenshot(float delay) {
  co_await NextFrame{};
  AudioManager::Instance().PlaySound(SOUND::CAMERA);
  co_await WaitSeconds{delay};
  // Emptying it first lets the last check tell a new picture from none. With no screenshot camera
  // the routine ends here, without an event.
  screenShot.reset();
  if (!screenshotCamera) co_return;
  if (mainCamera) screenshotCamera->clearColor = mainCamera->clearColor;
  screenshotCamera->Object().SetActive(true);
  // The camera renders this frame, and its ScreenshotCamera keeps the picture.
  co_await NextFrame{};
  screenshotCamera->Object().SetActive(false);
  if (screenShot) OnScreenshotAvailable.Raise();
}

}  // namespace vel
