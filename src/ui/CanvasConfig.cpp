/*
 * Sets up one canvas in two steps: Init works out the scale at once, then a routine waits a few
 * frames, fits the safe area, shows it and raises the event. SetSafeArea relies on the scale, so
 * it has to run after Init has computed it.
 */
#include "ui/CanvasConfig.h"

#include <cmath>

#include "framework/StartupEvents.h"
#include "services/HardwareManager.h"

namespace vel {

namespace {
bool Approximately(float a, float b) { return std::abs(a - b) < 1e-5f; }
}  // namespace

void CanvasConfig::OnEnable() {
  StartupEvents::OnGlobalManagersInitStarted.Add(this, [this] { Init(); });
  StartupEvents::OnLocalManagersInitialized.Add(this, [this] { Init(); });
}

void CanvasConfig::OnDisable() {
  StartupEvents::OnGlobalManagersInitStarted.Remove(this);
  StartupEvents::OnLocalManagersInitialized.Remove(this);
}

void CanvasConfig::Init() {
  // Two start events call this; only the first one counts.
  if (initialised || initStarted) return;
  // Covers the frames in which the routine is still waiting and initialised is not yet true.
  initStarted = true;
  // Must come before the scale is worked out, because it moves the scaler to matching by width,
  // which the branch below tests for.
  if (canvasScaler && HardwareManager::DeviceIsIphoneX()) canvasScaler->matchWidthOrHeight = 0.0f;
  scale = 1.0f;
  if (canvasScaler) {
    if (Approximately(canvasScaler->matchWidthOrHeight, 0.0f) && HardwareManager::ScreenWidth > 0) {
      // A reference width of 1080 on a screen 1440 pixels wide gives 0.75 canvas units per pixel.
      // A match value between 0 and 1, or a screen size of 0, leaves the scale at 1.
      scale = canvasScaler->referenceResolution.x / static_cast<float>(HardwareManager::ScreenWidth);
      canvasScaleMatchHorizontal = true;
    } else if (Approximately(canvasScaler->matchWidthOrHeight, 1.0f) && HardwareManager::ScreenHeight > 0) {
      scale = canvasScaler->referenceResolution.y / static_cast<float>(HardwareManager::ScreenHeight);
      canvasScaleMatchHorizontal = false;
    }
  }
  StartRoutine(WaitAndFinish());
}

Routine CanvasConfig::WaitAndFinish() {
  for (int i = 0; i < 3; ++i) co_await NextFrame{};
  SetSafeArea();
  if (safeAreaRect) safeAreaRect->Object().SetActive(true);
  initialised = true;
  OnCanvasConfigUpdated.Raise();
}

void CanvasConfig::SetSafeArea() {
  if (!safeAreaRect) return;
  const glm::vec4 insets = HardwareManager::ScreenSafeArea;  // top, right, bottom, left
  // Stretch over the parent with the insets taken off each side.
  safeAreaRect->SetAnchors({0, 0}, {1, 1});
  const glm::vec2 lowerLeft(insets.w * scale, insets.z * scale);
  const glm::vec2 upperRight(-insets.y * scale, -insets.x * scale);
  // With anchors stretched, sizeDelta is the change from the parent's size. Insets of 100 at the
  // top and 50 at the bottom with scale 0.5 give corners at y 25 and -50: the height shrinks by 75
  // and the middle moves by -12.5, down towards the smaller inset.
  safeAreaRect->sizeDelta = upperRight - lowerLeft;
  safeAreaRect->anchoredPosition = (lowerLeft + upperRight) * 0.5f;
}

}  // namespace vel
