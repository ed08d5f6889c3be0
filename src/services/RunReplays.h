#pragma once
#include <optional>
#include <string>

#include "platform/Result.h"

namespace vel {

// The kept replays, for the screens that offer to watch a run: the program
// gives them; without it there is nothing to watch.
class RunReplays {
 public:
  virtual ~RunReplays() = default;
  // The replay file of the last run kept, and of the best finished run; none when there is no such run.
  virtual std::optional<std::string> LastRun() const = 0;
  virtual std::optional<std::string> BestRun() const = 0;
  // Opens a window of its own that plays the replay file, or says why it cannot.
  virtual Status Watch(const std::string& file) = 0;

  // What the screens ask; null when the program gave none.
  static RunReplays* Kept() { return kept; }
  static void UseKept(RunReplays* replays) { kept = replays; }

 private:
  static inline RunReplays* kept = nullptr;
};

}  // namespace vel
