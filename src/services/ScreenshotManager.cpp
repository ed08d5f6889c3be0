/*
 * Takes a picture by switching the screenshot camera's object on for one frame, then announces it
 * if one was kept in screenShot. TakeScreenshot returns at once, so WriteSharePicture has a new
 * picture to encode only after OnScreenshotAvailable.
 */
#include "services/ScreenshotManager.h"

#include <iostream>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/files/Files.h"
#include "platform/image/PngEncode.h"
#include "platform/render/Camera.h"
#include "services/AudioManager.h"

namespace vel {

void ScreenshotManager::TakeScreenshot(float delay) { StartRoutine(WaitAndTakeScreenshot(delay)); }

bool ScreenshotManager::WriteSharePicture(const std::string& path) const {
  // Holds the reason for the stage reached so far, so the message names the step that failed.
  std::string error = "no picture was taken";
  if (screenShot) {
    const std::vector<std::uint8_t> png = EncodePngRgb(*screenShot);
    error = "the picture cannot be encoded";
    if (!png.empty()) {
      const Status written = files::WriteFileAtomically(path, png);
      if (written.Ok()) return true;
      error = written.Reason();
    }
  }
  std::cerr << "vellorin: cannot write the share picture " << path << ": " << error << '\n';
  return false;
}

Routine ScreenshotManager::WaitAndTakeScreenshot(float delay) {
  co_await NextFrame{};
  AudioManager::Instance().PlaySound(SOUND::CAMERA);
  co_await WaitSeconds{delay};
  // Dropping the old picture first means that a value found after the frame can only come from
  // this shot.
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
