/*
 * Reports recording as unsupported once the local managers are initialized, and answers later
 * queries from the flag that check clears.
 */
#include "services/ScreenRecordingManager.h"

#include "framework/StartupEvents.h"
#include "platform/Input.h"
#include "services/SocialManager.h"

namespace vel {

void ScreenRecordingManager::Init() {
  managerStates = {};
  initialized = true;
}

void ScreenRecordingManager::OnEnable() {
  StartupEvents::OnLocalManagersInitialized.Add(this, [this] { CheckScreenRecordingSupport(); });
}

void ScreenRecordingManager::OnDisable() { StartupEvents::OnLocalManagersInitialized.Remove(this); }

void ScreenRecordingManager::CheckScreenRecordingSupport() {
  screenRecordingSupported = false;
  OnScreenRecordingNotSupported.Raise();
}

// This query also writes: when the player is signed out it clears the flag, so a later signed-in
// call returns false until something sets it again.
bool ScreenRecordingManager::IsScreenRecordingEnabled() {
  if (SocialManager::Instance().IsLoggedInToGooglePlay()) return screenRecordingSupported;
  screenRecordingSupported = false;
  return false;
}

glm::vec2 ScreenRecordingManager::GetBroadcastControllerPosition() const { return Input::TouchPosition(); }

}  // namespace vel
