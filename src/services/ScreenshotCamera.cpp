/*
 * While armed, copies the first rendered picture into ScreenshotManager::screenShot; any rendered
 * picture, kept or not, switches the object off.
 */
#include "services/ScreenshotCamera.h"

#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "services/ScreenshotManager.h"

namespace vel {

void ScreenshotCamera::OnEnable() {
  takeScreenshot = true;
  camera = Object().GetComponent<Camera>();
  if (camera) camera->OnRendered.Add(this, [this](const ScreenPicture& picture) { OnRendered(picture); });
}

void ScreenshotCamera::OnDisable() {
  // The handler is removed before the pointer is dropped, since the pointer is the only way back
  // to the event.
  if (camera) camera->OnRendered.Remove(this);
  camera = nullptr;
}

void ScreenshotCamera::OnRendered(const ScreenPicture& picture) {
  // With no manager the flag stays set and the picture is dropped, yet the object still goes
  // inactive.
  if (takeScreenshot && ScreenshotManager::Exists()) {
    ScreenshotManager::Instance().screenShot = picture;
    takeScreenshot = false;
  }
  Object().SetActive(false);
}

}  // namespace vel
