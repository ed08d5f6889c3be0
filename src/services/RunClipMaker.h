#pragma once
#include <optional>
#include <string>

#include "platform/Result.h"

namespace vel {

// A moment of a run: which run, and how many seconds into it.
struct RunMark {
  long run = 0;
  double seconds = 0;
};

// How making a clip went.
struct ClipOutcome {
  bool made = false;
  std::string error;  // why not
};

// What keeps the runs as they are played and can make clips of them, off the
// frame loop. The program gives one; without it nothing can be recorded.
class RunClipMaker {
 public:
  virtual ~RunClipMaker() = default;
  // Whether this machine can encode clips at all.
  virtual bool CanMakeClips() const = 0;
  // Where the run being played stands; none between runs.
  virtual std::optional<RunMark> MarkNow() const = 0;
  // Where the last run that ended stopped; none before the first.
  virtual std::optional<RunMark> LastRunEnd() const = 0;
  // Starts making the clip of from.run between the two marks into path, or says why it cannot.
  virtual Status StartClip(RunMark from, RunMark to, const std::string& path) = 0;
  // Once the clip started last is done, how it went; none while it is being made.
  virtual std::optional<ClipOutcome> PollClip() = 0;
};

}  // namespace vel
