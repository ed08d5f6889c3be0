#pragma once
#include <mutex>
#include <string>

#include "app/replay/Replay.h"
#include "platform/Result.h"

namespace vel {

// The replays folder: the last runs, numbered, and the best finished run,
// kept until a better one beats it.
class ReplayShelf {
 public:
  static constexpr int KEPT_RUNS = 20;
  static constexpr const char* BEST_FILE_NAME = "best.vreplay";

  explicit ReplayShelf(std::string folder) : folder(std::move(folder)) {}
  ReplayShelf(const ReplayShelf&) = delete;
  ReplayShelf& operator=(const ReplayShelf&) = delete;
  // Writes the run and drops the oldest beyond the kept ones, or says why it could not be written.
  Status Keep(const Replay& replay);
  const std::string& Folder() const { return folder; }
  // The file the last Keep wrote; Keep may run on another thread.
  std::string LastKept() const;

 private:
  Status KeepIfBest(const Replay& replay) const;
  std::string folder;
  mutable std::mutex lastKeptMutex;
  std::string lastKept;
};

}  // namespace vel
