#include "app/replay/KeptReplays.h"

#include <filesystem>

namespace vel {

KeptReplays::KeptReplays(const RunRecorder& recorder, std::string program)
    : recorder(recorder), program(std::move(program)) {
  RunReplays::UseKept(this);
}

// A window still open is left to the player: letting go of it would close it.
KeptReplays::~KeptReplays() {
  RunReplays::UseKept(nullptr);
  if (viewer) viewer->Release();
}

std::optional<std::string> KeptReplays::LastRun() const {
  std::string last = recorder.Shelf().LastKept();
  if (last.empty()) return std::nullopt;
  return last;
}

std::optional<std::string> KeptReplays::BestRun() const {
  const std::string best = recorder.Shelf().Folder() + "/" + ReplayShelf::BEST_FILE_NAME;
  std::error_code error;
  if (!std::filesystem::is_regular_file(best, error)) return std::nullopt;
  return best;
}

bool KeptReplays::Watch(const std::string& file, std::string& error) {
  // One viewer at a time: a second Watch closes the first.
  viewer = ChildProcess::Start(program, {"--replay", file});
  if (!viewer) error = "cannot start " + program + " to play the replay";
  return viewer != nullptr;
}

}  // namespace vel
