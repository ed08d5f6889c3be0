#include "app/replay/ReplayViewer.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

// Above every canvas of the game, at the main canvas's reference size.
constexpr int VIEWER_SORTING_ORDER = 1000;
constexpr glm::vec2 REFERENCE_RESOLUTION{750, 1334};
constexpr glm::vec2 BUTTON_SIZE{150, 100};
constexpr glm::vec2 BUTTON_FROM_CORNER{-30, -170};  // under the coin counter
const Color IDLE_FACE{0.1f, 0.1f, 0.12f, 0.6f};
const Color FAST_FACE{1.0f, 0.8f, 0.1f, 0.95f};
const Color IDLE_CAPTION{1, 1, 1, 1};
const Color FAST_CAPTION{0.1f, 0.1f, 0.12f, 1};
// A click on a window in the background brings it to the front and arrives
// with its focus, in that frame or the next: it is not a tap on the replay.
constexpr long FOCUS_CLICK_FRAMES = 2;

}  // namespace

ReplayViewer::ReplayViewer(ReplayPlayback& playback) : playback(playback) {
  BuildButton();
  playback.ListenToViewer([this](const InputEvent& event) { OnInput(event); });
}

ReplayViewer::~ReplayViewer() { playback.ListenToViewer(nullptr); }

void ReplayViewer::OnInput(const InputEvent& event) {
  using K = InputEvent::Kind;
  switch (event.kind) {
    case K::FOREGROUND:
      foregroundFrame = Time::frameCount;
      break;
    case K::TOUCH_DOWN:
      if (CanvasPointer::ScreenRectOf(*button).Contains(event.position)) {
        ToggleSpeed();
      } else if (Time::frameCount - foregroundFrame >= FOCUS_CLICK_FRAMES) {
        skipAsked = true;
      }
      break;
    case K::BACK_DOWN:
      skipAsked = true;
      break;
    case K::NEXT:
      if (event.sideways) ToggleSpeed();
      break;
    default:
      break;
  }
}

void ReplayViewer::ToggleSpeed() {
  playback.PlayFast(!playback.PlaysFast());
  ShowSpeed();
}

void ReplayViewer::ShowSpeed() {
  face->color = playback.PlaysFast() ? FAST_FACE : IDLE_FACE;
  caption->color = playback.PlaysFast() ? FAST_CAPTION : IDLE_CAPTION;
}

// Made in the scene the replay's run plays in, which stays while it plays.
void ReplayViewer::BuildButton() {
  SceneObject& canvas =
      ui_build::MakeCanvas("ReplayViewerCanvas", VIEWER_SORTING_ORDER, REFERENCE_RESOLUTION, 0.0f);
  button = &ui_build::MakeRect("ReplayViewerSpeed", canvas, {1, 1}, {1, 1}, {1, 1}, BUTTON_FROM_CORNER,
                               BUTTON_SIZE);
  face = &ui_build::AddImage(*button, IDLE_FACE);
  face->cornerRadius = 20;
  RectTransform& label = ui_build::MakeFullRect("ReplayViewerSpeedCaption", button->Object());
  caption = &ui_build::AddText(label, "2×", 56, IDLE_CAPTION);
  caption->bold = true;
  ShowSpeed();
}

}  // namespace vel
