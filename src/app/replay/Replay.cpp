/*
 * Keeps a replay's frames as runs of equal length in time and measures the whole by walking those
 * runs.
 */
#include "app/replay/Replay.h"

#include <algorithm>

#include "platform/Engine.h"

namespace vel {

std::uint64_t Replay::FrameCount() const {
  std::uint64_t count = 0;
  for (const ReplayFrames& run : frames) count += run.count;
  return count;
}

void Replay::AddFrames(double seconds, std::uint32_t count, std::span<const ReplayEvent> frameEvents) {
  // Taken before the insert, so it is the index the first new event will get.
  const auto first = static_cast<std::uint32_t>(events.size());
  if (frameEvents.empty()) {
    frames.push_back({seconds, count, first, 0});
    return;
  }
  // Input belongs to a single frame: three equal frames with two events become a run of one
  // holding both, then a run of two with none.
  frames.push_back({seconds, 1, first, static_cast<std::uint32_t>(frameEvents.size())});
  events.insert(events.end(), frameEvents.begin(), frameEvents.end());
  if (count > 1) frames.push_back({seconds, count - 1, static_cast<std::uint32_t>(events.size()), 0});
}

double Replay::RunSeconds() const {
  double seconds = 0;
  std::uint64_t frame = 0;
  for (const ReplayFrames& run : frames) {
    // Frames count from zero across runs; with runStartFrame 2, time adds up from frame 3.
    for (std::uint32_t i = 0; i < run.count; ++i, ++frame) {
      // The game saw each frame clamped as the engine clamps it.
      if (frame > runStartFrame) seconds += std::clamp(run.seconds, 0.0, Engine::MAX_FRAME_SECONDS);
    }
  }
  return seconds;
}

}  // namespace vel
