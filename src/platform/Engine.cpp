#include "platform/Engine.h"

#include <algorithm>

#include "platform/Physics.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

void Engine::HandleEvent(const InputEvent& deviceEvent) {
  using K = InputEvent::Kind;
  const InputEvent event = Input::Resolve(deviceEvent);
  switch (event.kind) {
    case K::BACKGROUND:
      Application::OnPause.Raise(true);
      break;
    case K::FOREGROUND:
      Application::OnPause.Raise(false);
      break;
    case K::QUIT:
      Application::Quit();
      break;
    case K::RESIZE:
      Screen::width = std::max(1, event.width);
      Screen::height = std::max(1, event.height);
      Screen::OnResized.Raise();
      break;
    default:
      Input::Apply(event);
      // The full-screen recognisers see every touch, those on buttons too.
      TouchRecognizer::Dispatch(event);
      CanvasPointer::Dispatch(event);
      break;
  }
}

void Engine::Frame() {
  device.WaitForNextFrame();
  Input::BeginFrame();
  events.clear();
  device.PollEvents(events);
  const double real = std::clamp(device.FrameSeconds(), 0.0, MAX_FRAME_SECONDS);

  ++Time::frameCount;
  Time::unscaledDeltaTime = static_cast<float>(real);
  Time::deltaTime = static_cast<float>(real * Time::timeScale);
  Time::unscaledTime += real;
  Time::realtimeSinceStartup += real;
  Time::time += Time::deltaTime;

  for (const InputEvent& event : events) HandleEvent(event);

  World::RunUpdate();
  Physics::Step();
  HttpRequest::PollAll();
  const bool routinesResumed = Routines::Tick(Time::deltaTime, Time::unscaledDeltaTime);
  SceneManager::Tick();
  Tweens::Tick(Time::deltaTime, Time::unscaledDeltaTime);
  World::RunLateUpdate();
  device.SetScreenStill(ScreenStill(routinesResumed));
  screenChanged = false;
  device.Render();
  device.EndFrame();
  OnEndOfFrame.Raise();
  AnnounceQuit();
  World::FlushDestroyed();
}

// Game time stands, no input came, and nothing that moves on real time moved
// on; a routine resumed or a tween not held may have changed anything.
bool Engine::ScreenStill(bool routinesResumed) const {
  return Time::timeScale == 0 && events.empty() && !routinesResumed && !screenChanged &&
         !Tweens::AnyAdvancing();
}

// The game hears of quitting once, whether the device or the game itself asked.
void Engine::AnnounceQuit() {
  if (!Application::quitRequested || quitAnnounced) return;
  quitAnnounced = true;
  Application::OnQuit.Raise();
}

bool Engine::QuitRequested() const { return Application::quitRequested; }

}  // namespace vel
