#pragma once
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayPlayback.h"
#include "platform/Result.h"
#include "platform/files/TemporaryFolder.h"

namespace vel {

// Plays a replay on a device: a game of its own on a throwaway data folder
// that holds the run's start values, started up to its main menu, then the
// replay's frames one by one.
class ReplayDriver {
 public:
  ReplayDriver(const Replay& replay, Device& device);
  ~ReplayDriver();
  ReplayDriver(const ReplayDriver&) = delete;
  ReplayDriver& operator=(const ReplayDriver&) = delete;

  // Starts the game up and presses Play, or says why it cannot.
  Status Start();
  // Plays the replay's next frame; false once it is done, diverged or the window closed.
  bool Step();
  const ReplayPlayback& Playback() const { return playback; }
  ReplayPlayback& Playback() { return playback; }
  // Before Start: the game's sounds go there instead of the device.
  void UseAudio(AudioBackend* backend) { playback.UseAudio(backend); }
  // Why the play stopped short, or empty.
  std::string Failure() const;

 private:
  bool PressOnTheWayToPlay();

  const Replay& replay;
  files::TemporaryFolder folder{"vellorin-replay"};
  ReplayPlayback playback;
  std::unique_ptr<Game> game;
  int menuFrames = 0;
  bool pressMissed = false;
};

}  // namespace vel
