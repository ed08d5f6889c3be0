#include "app/replay/KeptReplays.h"

#include <filesystem>

#include "platform/Engine.h"

namespace vel {

KeptReplays::KeptReplays(const RunRecorder& recorder, std::string program)
    : recorder(recorder), program(std::move(program)) {
  RunReplays::UseKept(this);
  Engine::OnEndOfFrame.Add(this, [this] { ReapClosedViewer(); });
}

// A window still open is left to the player: letting go of it would close it.
KeptReplays::~KeptReplays() {
  RunReplays::UseKept(nullptr);
  Engine::OnEndOfFrame.Remove(this);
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

// A viewer closed by its player is let go at once, without waiting for one still open.
void KeptReplays::ReapClosedViewer() {
  if (viewer && viewer->Poll()) viewer.reset();
}

Status KeptReplays::Watch(const std::string& file) {
  // One viewer at a time: a second Watch closes the first.
  viewer = ChildProcess::Start(program, {"--replay", file});
  if (!viewer) return Fail("cannot start " + program + " to play the replay");
  return {};
}

}  // namespace vel
