#include "app/replay/RunClips.h"

#include <charconv>

#include "app/replay/ReplayFile.h"
#include "platform/files/Files.h"
#include "platform/video/ClipWriter.h"
#include "services/ScreenRecordingManager.h"

namespace vel {

namespace {

std::string Seconds(double seconds) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
  return std::string(text, end);
}

}  // namespace

RecordedRunClips::RecordedRunClips(const RunRecorder& recorder, std::string program,
                                   std::string scratchFolder)
    : recorder(recorder), program(std::move(program)), scratchFolder(std::move(scratchFolder)) {
  ScreenRecordingManager::UseClipMaker(this);
}

RecordedRunClips::~RecordedRunClips() {
  ScreenRecordingManager::UseClipMaker(nullptr);
  renderer.reset();
  std::string ignored;
  if (!scratchFile.empty()) files::RemoveFile(scratchFile, ignored);
}

bool RecordedRunClips::CanMakeClips() const { return !program.empty() && ClipWriter::EncodersAvailable(); }

std::optional<RunMark> RecordedRunClips::MarkNow() const {
  if (!recorder.Current()) return std::nullopt;
  return RunMark{recorder.RunNumber(), recorder.RunSeconds()};
}

std::optional<RunMark> RecordedRunClips::LastRunEnd() const {
  if (!recorder.LastKept()) return std::nullopt;
  return RunMark{recorder.LastKeptNumber(), recorder.LastKeptSeconds()};
}

bool RecordedRunClips::StartClip(RunMark from, RunMark to, const std::string& path, std::string& error) {
  if (renderer) {
    error = "a clip is being made already";
    return false;
  }
  const Replay* run = nullptr;
  if (recorder.Current() && from.run == recorder.RunNumber()) {
    run = recorder.Current();
  } else if (const std::optional<RunMark> last = LastRunEnd(); last && last->run == from.run) {
    run = &*recorder.LastKept();
  }
  if (!run) {
    error = "that run is no longer kept";
    return false;
  }
  if (!files::PrepareFolder(scratchFolder, error)) return false;
  scratchFile = scratchFolder + "/clip-" + std::to_string(from.run) + ".vreplay";
  if (!replay_file::Write(scratchFile, *run, error)) return false;
  renderer = ChildProcess::Start(program, {"--replay", scratchFile, "--export", path, "--from",
                                           Seconds(from.seconds), "--to", Seconds(to.seconds)});
  if (!renderer) {
    error = "cannot start " + program + " to render the clip";
    return false;
  }
  return true;
}

std::optional<ClipOutcome> RecordedRunClips::PollClip() {
  if (!renderer) return std::nullopt;
  const std::optional<int> code = renderer->Poll();
  if (!code) return std::nullopt;
  renderer.reset();
  std::string ignored;
  files::RemoveFile(scratchFile, ignored);
  if (*code == 0) return ClipOutcome{true, ""};
  return ClipOutcome{false, "the clip could not be rendered (exit code " + std::to_string(*code) + ")"};
}

}  // namespace vel
