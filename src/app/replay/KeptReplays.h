#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/replay/RunRecorder.h"
#include "platform/os/ChildProcess.h"
#include "services/RunReplays.h"

namespace vel {

// The recorder's shelf as the screens see it: watching a run opens a second
// copy of the program with --replay, so the game itself goes on untouched.
// While this lives, RunReplays::Kept() is this.
class KeptReplays : public RunReplays {
 public:
  KeptReplays(const RunRecorder& recorder, std::string program);
  ~KeptReplays() override;
  KeptReplays(const KeptReplays&) = delete;
  KeptReplays& operator=(const KeptReplays&) = delete;

  std::optional<std::string> LastRun() const override;
  std::optional<std::string> BestRun() const override;
  Status Watch(const std::string& file) override;

 private:
  void ReapClosedViewer();

  const RunRecorder& recorder;
  std::string program;
  std::unique_ptr<ChildProcess> viewer;
};

}  // namespace vel
