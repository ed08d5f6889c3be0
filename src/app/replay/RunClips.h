#pragma once
#include <future>
#include <memory>
#include <string>

#include "app/replay/RunRecorder.h"
#include "platform/Result.h"
#include "platform/os/ChildProcess.h"
#include "services/RunClipMaker.h"

namespace vel {

// Makes the screen recorder's clips from the recorder's runs: the run goes to
// a replay file of its own and a second copy of the program renders it with
// --export, so the game's frames pay nothing for it. While this lives, the
// screen recorder makes its clips through it.
class RecordedRunClips : public RunClipMaker {
 public:
  // program: the game's executable; scratchFolder: where the replays being rendered wait.
  RecordedRunClips(const RunRecorder& recorder, std::string program, std::string scratchFolder);
  ~RecordedRunClips() override;
  RecordedRunClips(const RecordedRunClips&) = delete;
  RecordedRunClips& operator=(const RecordedRunClips&) = delete;

  bool CanMakeClips() const override;
  std::optional<RunMark> MarkNow() const override;
  std::optional<RunMark> LastRunEnd() const override;
  Status StartClip(RunMark from, RunMark to, const std::string& path) override;
  std::optional<ClipOutcome> PollClip() override;

 private:
  const RunRecorder& recorder;
  std::string program;
  std::string scratchFolder;
  std::string scratchFile;
  std::string errorFile;  // what the renderer says on standard error
  std::future<Result<std::unique_ptr<ChildProcess>>> starting;
  std::unique_ptr<ChildProcess> renderer;
};

}  // namespace vel
