#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/RunChanges.h"
#include "data/SaveValue.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace vel {

// One input event of a frame, in the pixels of the screen it was recorded on.
struct ReplayEvent {
  InputEvent::Kind kind = InputEvent::Kind::TOUCH_DOWN;
  float x = 0, y = 0;
  int width = 0, height = 0;  // RESIZE
  bool operator==(const ReplayEvent&) const = default;
};

// Frames in a row that took the same real seconds; only a single frame
// carries input, its events standing in the replay's list of all events.
struct ReplayFrames {
  double seconds = 0;
  std::uint32_t count = 1;
  std::uint32_t firstEvent = 0;
  std::uint32_t eventCount = 0;
  bool operator==(const ReplayFrames&) const = default;
};

// The game state's checksum after a frame, counted from the replay's first frame.
struct ReplayCheck {
  std::uint32_t frame = 0;
  std::uint64_t checksum = 0;
  bool operator==(const ReplayCheck&) const = default;
};

// The UTC clock's reading in the frame where its whole second changed.
struct ReplayClockMark {
  std::uint32_t frame = 0;
  double utcSeconds = 0;
  bool operator==(const ReplayClockMark&) const = default;
};

// A script's change of the run, made between the frame before and this one.
struct ReplayChange {
  std::uint32_t frame = 0;
  RunChange change;
  bool operator==(const ReplayChange&) const = default;
};

// The engine's clocks before the first frame, so a replay counts frames and time as the run did.
struct ReplayClocks {
  long frameCount = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double time = 0;
  double utcSeconds = 0;
  bool operator==(const ReplayClocks&) const = default;
};

// A run from the Play press to its game-end menu: what it started from and the
// input and frame times it was played with.
struct Replay {
  std::string gameVersion;
  ReplayClocks clocks;
  int screenWidth = 540, screenHeight = 960;
  int startLevel = 1;
  // A quality level held for the run (the command line's), or -1.
  int heldQualityLevel = -1;
  // The frame in which the run's street was built, and the random source then.
  std::uint32_t runStartFrame = 0;
  RandomState randomAtRunStart;
  // The saved values the run starts from, as the save file holds them.
  std::vector<std::pair<std::string, SaveValue>> startValues;
  std::vector<ReplayFrames> frames;
  std::vector<ReplayEvent> events;
  std::vector<ReplayCheck> checks;
  // What the run read of the date, which moves with the machine's clock and not the frames alone.
  std::vector<ReplayClockMark> clockMarks;
  std::vector<ReplayChange> changes;
  // Reached the game-end menu; otherwise the program stopped during the run.
  bool finished = false;
  std::int64_t score = 0;

  std::uint64_t FrameCount() const;
  std::span<const ReplayEvent> EventsOf(const ReplayFrames& run) const {
    return std::span<const ReplayEvent>(events).subspan(run.firstEvent, run.eventCount);
  }
  // Frames that took seconds, with these events in the first of them.
  void AddFrames(double seconds, std::uint32_t count, std::span<const ReplayEvent> frameEvents = {});
  // Seconds from the end of the run's start frame to the end of the last.
  double RunSeconds() const;
  bool operator==(const Replay&) const = default;
};

}  // namespace vel
