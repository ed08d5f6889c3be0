/*
 * Stands between the device and the engine and writes down what passes while a replay is open.
 * PollEvents and then FrameSeconds take a frame's input and time, and Append stores them as frame
 * number frames - 1. The game's signals open the replay, mark where the run begins, add changes
 * and ask for the end. OnEndOfFrame adds the checksums and closes the replay through Keep, which
 * gives a copy to a writing thread.
 */
#include "app/replay/RunRecorder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>

#include "BuildSettings.h"
#include "app/replay/RunChecksum.h"
#include "app/replay/StartValues.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "services/QualityManager.h"

namespace vel {

RunRecorder::RunRecorder(Device& device, std::string replaysFolder)
    : DeviceWrapper(device), shelf(std::move(replaysFolder)) {
  GameState::OnChanged.Add(this, [this] { OnStateChanged(); });
  GameManager::OnRunStarting.Add(this, [this] { OnRunStarting(); });
  GameManager::OnRunFinished.Add(this, [this](const RunResult& result) { OnRunFinished(result); });
  Engine::OnEndOfFrame.Add(this, [this] { OnEndOfFrame(); });
  run_changes::OnMade.Add(this, [this](const RunChange& change) { OnRunChanged(change); });
}

RunRecorder::~RunRecorder() {
  WaitForWrites();
  GameState::OnChanged.Remove(this);
  GameManager::OnRunStarting.Remove(this);
  GameManager::OnRunFinished.Remove(this);
  Engine::OnEndOfFrame.Remove(this);
  run_changes::OnMade.Remove(this);
}

void RunRecorder::PollEvents(std::vector<InputEvent>& events) {
  device.PollEvents(events);
  // Copied even when no replay is open: a run may start later in this frame, and OnStateChanged
  // then needs the input that started it.
  frameEvents.assign(events.begin(), events.end());
  frameClocks = {Time::frameCount, Time::unscaledTime, Time::realtimeSinceStartup, Time::time,
                 UtcClock::NowSeconds()};
  frameScreenWidth = Screen::width;
  frameScreenHeight = Screen::height;
  // A mark is made when the whole second changes: 10.9 to 11.0 makes one, 11.0 to 11.7 none.
  // Append has not counted this frame yet, so frames is its index.
  if (replay && std::floor(frameClocks.utcSeconds) != std::floor(lastUtcSeconds))
    replay->clockMarks.push_back({static_cast<std::uint32_t>(frames), frameClocks.utcSeconds});
  lastUtcSeconds = frameClocks.utcSeconds;
}

double RunRecorder::FrameSeconds() {
  frameSeconds = device.FrameSeconds();
  if (replay) Append(frameSeconds, frameEvents);
  return frameSeconds;
}

void RunRecorder::Append(double seconds, const std::vector<InputEvent>& events) {
  ++frames;
  // The replay keeps the raw seconds; just the run's length is clamped, as a stall counts for no
  // more than MAX_FRAME_SECONDS.
  if (runStarted) runSeconds += std::clamp(seconds, 0.0, Engine::MAX_FRAME_SECONDS);
  std::vector<ReplayFrames>& runs = replay->frames;
  // Frames without input whose seconds have the same bits share an entry: three such frames become
  // one with count 3. A frame with input gets an entry of its own.
  if (events.empty() && !runs.empty() && runs.back().eventCount == 0 &&
      std::bit_cast<std::uint64_t>(runs.back().seconds) == std::bit_cast<std::uint64_t>(seconds)) {
    ++runs.back().count;
    return;
  }
  // The size is read before the loop adds to it, so it is the index of this frame's first event.
  runs.push_back({seconds, 1, static_cast<std::uint32_t>(replay->events.size()),
                  static_cast<std::uint32_t>(events.size())});
  for (const InputEvent& e : events)
    replay->events.push_back({e.kind, e.position.x, e.position.y, e.width, e.height});
}

// Play, Play again and every other way into a run pass through this state.
void RunRecorder::OnStateChanged() {
  // Home from the pause menu leaves the run behind: it is kept as far as it went.
  if (replay && runStarted && GameState::Current() == GAMESTATE::MAIN_MENU) endsThisFrame = true;
  if (replay || GameState::Current() != GAMESTATE::LOADING_GAMEPLAY) return;
  replay.emplace();
  // Room for a long run from the start, so recording a frame of play needs no heap.
  replay->frames.reserve(RESERVED_FRAME_ENTRIES);
  replay->events.reserve(RESERVED_EVENTS);
  replay->checks.reserve(RESERVED_CHECKS);
  replay->clockMarks.reserve(RESERVED_CHECKS);
  replay->changes.reserve(RESERVED_CHANGES);
  replay->gameVersion = VELLORIN_VERSION;
  replay->clocks = frameClocks;
  replay->screenWidth = frameScreenWidth;
  replay->screenHeight = frameScreenHeight;
  replay->startLevel = GameManager::startLevel;
  replay->heldQualityLevel = QualityManager::levelForThisRun.value_or(-1);
  replay->startValues = GatherStartValues();
  frames = 0;
  runStarted = false;
  endsThisFrame = false;
  runSeconds = 0;
  ++runNumber;
  // The frame of the press has already begun: it is the replay's first.
  Append(frameSeconds, frameEvents);
}

void RunRecorder::OnRunStarting() {
  if (!replay || runStarted) return;
  runStarted = true;
  // Append has already counted this frame: after 41 appended frames the run starts at frame 40.
  replay->runStartFrame = static_cast<std::uint32_t>(frames - 1);
  replay->randomAtRunStart = Random::State();
}

void RunRecorder::OnRunFinished(const RunResult& result) {
  if (!replay || !runStarted) return;
  replay->finished = true;
  replay->score = result.score;
  // Only a flag, so that the frame still reaches its end and its checksum is in the replay before
  // Keep runs.
  endsThisFrame = true;
}

// Made between frames: it goes before the next one.
void RunRecorder::OnRunChanged(const RunChange& change) {
  if (replay) replay->changes.push_back({static_cast<std::uint32_t>(frames), change});
}

void RunRecorder::OnEndOfFrame() {
  if (!replay || !runStarted) return;
  const std::uint64_t frame = frames - 1;
  // Taken every frame, not just at checks: KeepRunInProgress may need the latest one.
  lastChecksum = RunChecksum();
  // A run that starts at frame 40 is checked at 40, 220, 400 and so on, and at its last frame.
  if ((frame - replay->runStartFrame) % CHECK_EVERY_FRAMES == 0 || endsThisFrame)
    replay->checks.push_back({static_cast<std::uint32_t>(frame), lastChecksum});
  if (endsThisFrame) Keep();
}

void RunRecorder::WaitForWrites() {
  if (writing.valid()) writing.get();
}

void RunRecorder::KeepRunInProgress() {
  if (!replay || !runStarted) return;
  const std::uint32_t last = static_cast<std::uint32_t>(frames - 1);
  // The last frame may have had its regular check already; it must not be entered twice.
  if (replay->checks.empty() || replay->checks.back().frame != last)
    replay->checks.push_back({last, lastChecksum});
  if (GameManager::Exists()) replay->score = GameManager::Instance().score;
  Keep();
}

// Flushing the file to the disk takes longer than a frame: a thread of its own writes it.
void RunRecorder::Keep() {
  WaitForWrites();
  // The thread gets its own copy, because replay is moved into lastKept while it writes.
  writing = std::async(std::launch::async, [this, run = *replay] {
    if (const Status kept = shelf.Keep(run); !kept.Ok())
      std::cerr << "vellorin: the run's replay was not kept: " << kept.Reason() << '\n';
  });
  lastKept = std::move(replay);
  lastKeptSeconds = runSeconds;
  lastKeptNumber = runNumber;
  // A moved-from optional still holds a value; without the reset, OnStateChanged would take the
  // run as still open and never start the next.
  replay.reset();
  runStarted = false;
}

}  // namespace vel
