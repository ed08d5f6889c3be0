/*
 * Feeds a recorded run into the game in place of the device's input and timing. After Begin, each
 * frame passes through PollEvents, which makes the script's changes and hands out input, then
 * FrameSeconds, which counts the frame and moves the recorded clock; the end-of-frame handler
 * compares checksums. The counter frame names the coming frame until FrameSeconds runs, and
 * Frame() names it afterwards. The first mismatch is kept in failure, while frames and input go
 * on.
 */
#include "app/replay/ReplayPlayback.h"

#include <algorithm>
#include <cmath>

#include "app/replay/RunChecksum.h"
#include "gameplay/GameManager.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace vel {

ReplayPlayback::ReplayPlayback(Device& device, const Replay& replay)
    : DeviceWrapper(device), replay(replay), total(replay.FrameCount()) {
  // The replay is only referenced, so it must outlive this object.
  GameManager::OnRunStarting.Add(this, [this] { OnRunStarting(); });
  Engine::OnEndOfFrame.Add(this, [this] { OnEndOfFrame(); });
}

ReplayPlayback::~ReplayPlayback() {
  // The clock source set by StartClocks captures this, so it must not outlast the object.
  if (begun) UtcClock::UseSystemClock();
  GameManager::OnRunStarting.Remove(this);
  Engine::OnEndOfFrame.Remove(this);
}

void ReplayPlayback::Tap(glm::vec2 position) {
  pending.push_back({InputEvent::Kind::TOUCH_DOWN, position});
  pending.push_back({InputEvent::Kind::TOUCH_UP, position});
}

void ReplayPlayback::Begin(glm::vec2 playPoint) {
  begun = true;
  // Start-up events not yet handed out are dropped, so they cannot land in frame 0 beside the Play
  // press.
  pending.clear();
  Tap(playPoint);
}

void ReplayPlayback::PollEvents(std::vector<InputEvent>& events) {
  deviceEvents.clear();
  device.PollEvents(deviceEvents);
  for (const InputEvent& e : deviceEvents) {
    if (e.kind == InputEvent::Kind::QUIT) quitAsked = true;
    // The window's own size stays the screen's; the replay's taps are scaled to it.
    if (e.kind == InputEvent::Kind::RESIZE || e.kind == InputEvent::Kind::QUIT) {
      events.push_back(e);
    } else if (begun && viewer) {
      viewer(e);
    }
  }
  if (begun) MakeRecordedChanges();
  if (!begun || frame == 0) {
    // Frame 0's press stands for the run's own: from a menu of this start-up, not the one it was made on.
    if (begun) StartClocks();
    events.insert(events.end(), pending.begin(), pending.end());
    pending.clear();
    return;
  }
  if (!Done()) AddRecordedEvents(replay.frames[run], events);
}

// Before the frame's input, where the script made them between frames.
void ReplayPlayback::MakeRecordedChanges() {
  for (; nextChange < replay.changes.size() && replay.changes[nextChange].frame <= frame; ++nextChange) {
    if (replay.changes[nextChange].frame < frame || !failure.empty()) continue;
    const Status made = run_changes::Make(replay.changes[nextChange].change);
    if (!made.Ok())
      Fail("the script's change before frame " + std::to_string(frame) +
           " cannot be made again: " + made.Reason());
  }
}

void ReplayPlayback::WaitForNextFrame() {
  // Runs before FrameSeconds counts the frame, hence frame here and Frame() in Render and
  // EndFrame: for replay frame 7, frame is 7 here and 8 by then, and both tests see the odd 7.
  if (!Unseen(frame)) device.WaitForNextFrame();
}

void ReplayPlayback::Render() {
  if (!Unseen(Frame())) device.Render();
}

void ReplayPlayback::EndFrame() {
  if (!Unseen(Frame())) device.EndFrame();
}

void ReplayPlayback::StartClocks() {
  Time::frameCount = replay.clocks.frameCount;
  Time::unscaledTime = replay.clocks.unscaledTime;
  Time::realtimeSinceStartup = replay.clocks.realtimeSinceStartup;
  Time::time = replay.clocks.time;
  utcSeconds = replay.clocks.utcSeconds;
  UtcClock::SetSource([this] { return utcSeconds; });
}

void ReplayPlayback::AddRecordedEvents(const ReplayFrames& frames, std::vector<InputEvent>& events) const {
  const auto scale = [](float value, int now, int recorded) {
    // Equal sizes return the value untouched, free of rounding; a recorded x of 300 on a width of
    // 750 becomes 600 on 1500.
    return now == recorded ? value : value * static_cast<float>(now) / static_cast<float>(recorded);
  };
  for (const ReplayEvent& e : replay.EventsOf(frames)) {
    // The device's size rules the screen; the one recorded is its size in the replay.
    if (e.kind == InputEvent::Kind::RESIZE) continue;
    InputEvent event{e.kind};
    event.position = {scale(e.x, Screen::width, replay.screenWidth),
                      scale(e.y, Screen::height, replay.screenHeight)};
    events.push_back(event);
  }
}

double ReplayPlayback::FrameSeconds() {
  device.FrameSeconds();
  if (!begun || Done()) return BOOT_FRAME_SECONDS;
  const double seconds = replay.frames[run].seconds;
  if (frame > 0) MoveClock(seconds);
  ++frame;
  // An entry of frames stands for count frames in a row with the same seconds and events: with
  // count 3, intoRun goes 1, 2, 3 and the third call moves on to the next entry.
  if (++intoRun == replay.frames[run].count) {
    ++run;
    intoRun = 0;
  }
  return seconds;
}

// The whole seconds come from the recording; between them the clock moves with the frames.
void ReplayPlayback::MoveClock(double seconds) {
  const auto& marks = replay.clockMarks;
  for (; nextMark < marks.size() && marks[nextMark].frame <= frame; ++nextMark) {
    if (marks[nextMark].frame == frame) {
      utcSeconds = marks[nextMark].utcSeconds;
      return;
    }
  }
  // Without a mark the clock stops just short of the next whole second: 100.99 plus 0.02 gives the
  // last double below 101, and only a mark carries it past.
  const double secondEnds = std::floor(utcSeconds) + 1;
  utcSeconds = std::min(utcSeconds + seconds, std::nextafter(secondEnds, 0.0));
}

void ReplayPlayback::OnRunStarting() {
  if (!begun || !failure.empty()) return;
  if (Frame() != replay.runStartFrame) {
    Fail("the run started at frame " + std::to_string(Frame()) + ", not at frame " +
         std::to_string(replay.runStartFrame) + " as recorded");
    return;
  }
  Random::Restore(replay.randomAtRunStart);
}

void ReplayPlayback::OnEndOfFrame() {
  // Begin can be called within a start-up frame; with frame still 0, its end would otherwise be
  // checked as replay frame 0.
  if (!begun || frame == 0 || !failure.empty()) return;
  const std::uint64_t played = Frame();
  for (; nextCheck < replay.checks.size() && replay.checks[nextCheck].frame <= played; ++nextCheck) {
    if (replay.checks[nextCheck].frame == played && replay.checks[nextCheck].checksum != RunChecksum()) {
      Fail("the run went another way at frame " + std::to_string(played) +
           " (its state no longer matches the recording)");
      return;
    }
  }
}

void ReplayPlayback::Fail(std::string why) { failure = std::move(why); }

}  // namespace vel
