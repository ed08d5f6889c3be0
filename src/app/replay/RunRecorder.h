#pragma once
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/Replay.h"
#include "app/replay/ReplayShelf.h"
#include "gameplay/RunSession.h"
#include "platform/DeviceWrapper.h"

namespace vel {

// Stands between the engine and the device and keeps every run as a replay:
// from the Play press, each frame's real seconds and input, the random
// source when the run's street is built, and every few seconds a checksum of
// the game state, and a script's changes of the run. A run that reaches its game-end menu goes to the shelf.
class RunRecorder : public DeviceWrapper {
 public:
  // Frames between two state checks: three seconds at 60 a second.
  static constexpr std::uint32_t CHECK_EVERY_FRAMES = 180;
  // Twenty minutes of a window's frames, each of its own time, and of its taps; an hour of checks.
  static constexpr std::size_t RESERVED_FRAME_ENTRIES = 72'000;
  static constexpr std::size_t RESERVED_EVENTS = 16'384;
  static constexpr std::size_t RESERVED_CHECKS = 4'096;
  static constexpr std::size_t RESERVED_CHANGES = 64;

  RunRecorder(Device& device, std::string replaysFolder);
  ~RunRecorder() override;
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // Keeps a run still going as it stands, while the game is still there: the
  // program is stopping.
  void KeepRunInProgress();
  // The run being recorded, or null between runs.
  const Replay* Current() const { return replay ? &*replay : nullptr; }
  // Frames of the current run so far.
  std::uint64_t FramesRecorded() const { return frames; }
  // Which run is being recorded, or was last, counted from 1.
  long RunNumber() const { return runNumber; }
  // Seconds of the current run since its street was built, as the game saw them.
  double RunSeconds() const { return runSeconds; }
  // The last run kept, whole, and how long it was.
  const std::optional<Replay>& LastKept() const { return lastKept; }
  double LastKeptSeconds() const { return lastKeptSeconds; }
  long LastKeptNumber() const { return lastKeptNumber; }
  const ReplayShelf& Shelf() const { return shelf; }
  // Until the runs kept so far are on the disk: they are written off the frame loop.
  void WaitForWrites();

  void PollEvents(std::vector<InputEvent>& events) override;
  double FrameSeconds() override;

 private:
  void OnStateChanged();
  void OnRunStarting();
  void OnRunFinished(const RunResult& result);
  void OnRunChanged(const RunChange& change);
  void OnEndOfFrame();
  void Append(double seconds, const std::vector<InputEvent>& events);
  void Keep();

  ReplayShelf shelf;
  // This frame as the device gave it, before it is known whether a run starts in it.
  std::vector<InputEvent> frameEvents;
  ReplayClocks frameClocks;
  double frameSeconds = 0;
  double lastUtcSeconds = 0;
  int frameScreenWidth = 0, frameScreenHeight = 0;

  std::optional<Replay> replay;
  std::uint64_t frames = 0;
  bool runStarted = false;
  bool endsThisFrame = false;
  std::uint64_t lastChecksum = 0;
  long runNumber = 0;
  double runSeconds = 0;
  std::optional<Replay> lastKept;
  double lastKeptSeconds = 0;
  long lastKeptNumber = 0;
  std::future<void> writing;
};

}  // namespace vel
