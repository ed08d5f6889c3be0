/*
 * Brings a private game up to its main menu, presses Play where the canvas shows it, then feeds
 * the game the recorded frames. Start must succeed before Step is used. Both act through playback,
 * which is the device the game runs on, so taps and the Play press are queued there ahead of the
 * frame that takes them in.
 */
#include "app/replay/ReplayDriver.h"

#include "app/replay/StartValues.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

namespace {

// Start-up takes well under a second of frames; this is far past it.
constexpr int MAX_START_FRAMES = 3600;
// Frames the main menu is left to settle before Play is pressed.
constexpr int MENU_SETTLE_FRAMES = 30;

}  // namespace

ReplayDriver::ReplayDriver(const Replay& replay, Device& device) : replay(replay), playback(device, replay) {}

ReplayDriver::~ReplayDriver() = default;

Status ReplayDriver::Start() {
  if (folder.Path().empty()) return Fail("no temporary folder for the replay's data");
  // Written before the game is made, so the folder it is given already holds the run's values.
  if (Status written = WriteStartSave(folder.Path(), replay.startValues); !written.Ok()) return written;
  GameSettings settings;
  settings.dataDir = folder.Path();
  if (replay.heldQualityLevel >= 0) settings.qualityLevel = replay.heldQualityLevel;
  GameManager::startLevel = replay.startLevel;
  game = std::make_unique<Game>(settings, playback);
  // Recorded positions are pixels of the recorded screen, so a headless screen takes on that size;
  // a window is left as it is.
  if (playback.IsHeadless() &&
      (Screen::width != replay.screenWidth || Screen::height != replay.screenHeight)) {
    InputEvent resize{InputEvent::Kind::RESIZE};
    resize.width = replay.screenWidth;
    resize.height = replay.screenHeight;
    playback.Push(resize);
  }
  for (int i = 0; i < MAX_START_FRAMES && !playback.Begun(); ++i) {
    if (game->QuitRequested() || playback.QuitAsked()) return Fail("the window was closed");
    PressOnTheWayToPlay();
    // No frame runs once Play is pressed: the replay's first frame is left to Step.
    if (!playback.Begun()) game->Frame();
  }
  if (!playback.Begun()) return Fail("the game did not come to its main menu");
  return {};
}

// What stands between start-up and Play, answered as the bot does; then Play.
bool ReplayDriver::PressOnTheWayToPlay() {
  glm::vec2 point;
  for (const char* first : {"AdConsentOkClicked", "CrosspromoMenuCloseClicked"}) {
    if (CanvasPointer::FindPressable(first, &point)) {
      playback.Tap(point);
      menuFrames = 0;
      return true;
    }
  }
  if (GameState::Current() != GAMESTATE::MAIN_MENU ||
      !CanvasPointer::FindPressable("MainMenuPlayClicked", &point))
    return false;
  // Counts calls that find Play since the last dialog was answered; the 30th presses it.
  if (++menuFrames < MENU_SETTLE_FRAMES) return false;
  playback.Begin(point);
  return true;
}

bool ReplayDriver::Step() {
  if (!game || playback.Done() || !Failure().empty() || playback.QuitAsked()) return false;
  game->Frame();
  // Unless the game is loading its run by frame 0, the recorded input would land on the wrong
  // screen.
  if (playback.Frame() == 0 && GameState::Current() != GAMESTATE::LOADING_GAMEPLAY) pressMissed = true;
  return true;
}

std::string ReplayDriver::Failure() const {
  if (pressMissed) return "its Play press did not start a run";
  return playback.Failure();
}

}  // namespace vel
