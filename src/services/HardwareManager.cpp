/*
 * Keeps the screen's measurements and turns platform signals into the game's own events. The
 * measurements are taken in Init and again after a quality change or a resize. Pausing and
 * resuming become the background and foreground events, and Update polls the back key on every
 * call.
 */
#include "services/HardwareManager.h"

#include "framework/AnalyticsReport.h"
#include "framework/GameState.h"
#include "platform/Input.h"
#include "services/QualityManager.h"

namespace vel {

// A square screen counts as vertical.
ORIENTATION HardwareManager::GetOrientation() {
  return Screen::width > Screen::height ? ORIENTATION::HORIZONTAL : ORIENTATION::VERTICAL;
}

void HardwareManager::MeasureScreen() {
  ScreenWidth = Screen::width;
  ScreenHalfWidth = ScreenWidth / 2;
  ScreenHeight = Screen::height;
  ScreenHalfHeight = ScreenHeight / 2;
}

void HardwareManager::Init() {
  MeasureScreen();
  ScreenSafeArea = glm::vec4(0.0f);
  initialized = true;
}

void HardwareManager::OnEnable() {
  QualityManager::OnQualityLevelUpdated.Add(this, [] { MeasureScreen(); });
  // A desktop window can be resized; the metrics follow it.
  Screen::OnResized.Add(this, [] { MeasureScreen(); });
  Application::OnPause.Add(this, [](bool paused) {
    if (paused) {
      OnGameWentToBackground.Raise();
    } else {
      OnGameCameToForeground.Raise();
    }
  });
  Application::OnQuit.Add(this, [] { OnGameQuit.Raise(); });
}

void HardwareManager::OnDisable() {
  QualityManager::OnQualityLevelUpdated.Remove(this);
  Screen::OnResized.Remove(this);
  Application::OnPause.Remove(this);
  Application::OnQuit.Remove(this);
}

void HardwareManager::Update() {
  if (!Input::BackKeyUp()) return;
  // Raised before the state is read, so a handler that changes the state also decides whether the
  // game quits below.
  OnDeviceBackButtonClicked.Raise();
  if (GameState::Current() == GAMESTATE::AD_CONSENT) {
    AnalyticsReport::Report(ANALYTICS_EVENT::Quit_Game);
    Application::Quit();
  }
}

}  // namespace vel
