/*
 * Renders clips of a recorded run by starting a child process on a scratch copy of its replay.
 * StartClip picks the run, then leaves writing the file and starting the child to a background
 * task. PollClip, called repeatedly, first collects that task through starting, then asks after
 * the child through renderer, and reports the outcome once. One clip is made at a time: a second
 * StartClip is refused until PollClip has given the outcome of the first.
 */
#include "app/replay/RunClips.h"

#include <charconv>
#include <chrono>
#include <vector>

#include "app/replay/ReplayFile.h"
#include "platform/files/Files.h"
#include "platform/video/ClipWriter.h"
#include "services/ScreenRecordingManager.h"

namespace vel {

namespace {

// The shortest digits that read back as the same double, whatever the locale: 12.5 gives "12.5".
std::string Seconds(double seconds) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
  return std::string(text, end);
}

// The renderer's last words on standard error, without the program's name.
std::string LastLineOf(const std::string& file) {
  constexpr std::size_t MAX_ERROR_BYTES = 64 * 1024;
  const files::ReadResult read = files::ReadWholeFile(file, MAX_ERROR_BYTES);
  if (read.status != files::ReadResult::Status::OK) return "";
  std::string text(read.bytes.begin(), read.bytes.end());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // With no line break left, npos + 1 wraps to 0 and the whole text is the line.
  std::string line = text.substr(text.find_last_of("\r\n") + 1);
  constexpr std::string_view PROGRAM = "vellorin: ";
  if (line.starts_with(PROGRAM)) line.erase(0, PROGRAM.size());
  return line;
}

}  // namespace

RecordedRunClips::RecordedRunClips(const RunRecorder& recorder, std::string program,
                                   std::string scratchFolder)
    : recorder(recorder), program(std::move(program)), scratchFolder(std::move(scratchFolder)) {
  ScreenRecordingManager::UseClipMaker(this);
}

RecordedRunClips::~RecordedRunClips() {
  ScreenRecordingManager::UseClipMaker(nullptr);
  // get() waits for the task, which still uses this object's strings, and hands over any child it
  // started, so that it is let go before its files are removed.
  if (starting.valid()) {
    Result<std::unique_ptr<ChildProcess>> started = starting.get();
    if (started.Ok()) renderer = std::move(started.Value());
  }
  renderer.reset();
  if (!scratchFile.empty()) static_cast<void>(files::RemoveFile(scratchFile));
  if (!errorFile.empty()) static_cast<void>(files::RemoveFile(errorFile));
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

Status RecordedRunClips::StartClip(RunMark from, RunMark to, const std::string& path) {
  if (renderer || starting.valid()) return Fail("a clip is being made already");
  const Replay* run = nullptr;
  // A mark from run 7 finds it as the current run or, once it has ended, as the last one kept;
  // when a later run has replaced it there, the clip is refused.
  if (recorder.Current() && from.run == recorder.RunNumber()) {
    run = recorder.Current();
  } else if (const std::optional<RunMark> last = LastRunEnd(); last && last->run == from.run) {
    run = &*recorder.LastKept();
  }
  if (!run) return Fail("that run is no longer kept");
  scratchFile = scratchFolder + "/clip-" + std::to_string(from.run) + ".vreplay";
  errorFile = scratchFolder + "/clip-" + std::to_string(from.run) + ".log";
  const std::vector<std::string> args{"--replay", scratchFile,           "--export", path,
                                      "--from",   Seconds(from.seconds), "--to",     Seconds(to.seconds)};
  // The run's file is flushed to the disk before the renderer reads it: longer than a frame, so not on the
  // game's.
  starting =
      std::async(std::launch::async, [this, copy = *run, args]() -> Result<std::unique_ptr<ChildProcess>> {
        if (Status prepared = files::PrepareFolder(scratchFolder); !prepared.Ok())
          return Fail(prepared.Reason());
        if (Status written = replay_file::Write(scratchFile, copy); !written.Ok())
          return Fail(written.Reason());
        std::unique_ptr<ChildProcess> started = ChildProcess::Start(program, args, errorFile);
        if (!started) return Fail("cannot start " + program + " to render the clip");
        return started;
      });
  return {};
}

std::optional<ClipOutcome> RecordedRunClips::PollClip() {
  if (starting.valid()) {
    // A zero wait only asks whether the task is done, so the caller's frame is not held up.
    if (starting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // get() leaves starting invalid, so later calls go straight to the child.
    Result<std::unique_ptr<ChildProcess>> started = starting.get();
    if (!started.Ok()) return ClipOutcome{false, started.Reason()};
    renderer = std::move(started.Value());
  }
  if (!renderer) return std::nullopt;
  const std::optional<int> code = renderer->Poll();
  if (!code) return std::nullopt;
  renderer.reset();
  const std::string said = LastLineOf(errorFile);
  static_cast<void>(files::RemoveFile(scratchFile));
  static_cast<void>(files::RemoveFile(errorFile));
  if (*code == 0) return ClipOutcome{true, ""};
  std::string why = "the clip could not be rendered (exit code " + std::to_string(*code) + ")";
  if (!said.empty()) why += ": " + said;
  return ClipOutcome{false, why};
}

}  // namespace vel
