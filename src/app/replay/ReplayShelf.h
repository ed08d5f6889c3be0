#pragma once
#include <string>

#include "app/replay/Replay.h"

namespace vel {

// The replays folder: the last runs, numbered, and the best finished run,
// kept until a better one beats it.
class ReplayShelf {
 public:
  static constexpr int KEPT_RUNS = 20;
  static constexpr const char* BEST_FILE_NAME = "best.vreplay";

  explicit ReplayShelf(std::string folder) : folder(std::move(folder)) {}
  // Writes the run, drops the oldest beyond the kept ones; false with a reason when it could not be written.
  bool Keep(const Replay& replay, std::string& error);
  const std::string& Folder() const { return folder; }
  // The file the last Keep wrote.
  const std::string& LastKept() const { return lastKept; }

 private:
  bool KeepIfBest(const Replay& replay, std::string& error) const;
  std::string folder;
  std::string lastKept;
};

}  // namespace vel
