#pragma once
#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vel {

// A program started without a shell, its output dropped (what it says on
// standard error may go to a file), that the caller polls for its end. One still running when this goes is
// stopped, unless it was released.
class ChildProcess {
 public:
  // Null when the program cannot be started. errorFile, when given, is
  // replaced by what the program says on standard error.
  static std::unique_ptr<ChildProcess> Start(const std::string& program, const std::vector<std::string>& args,
                                             const std::string& errorFile = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Its exit code once it has ended (128 + the signal that ended it), without waiting.
  std::optional<int> Poll();
  // Lets it run on after this goes.
  void Release() { released = true; }

 private:
  explicit ChildProcess(pid_t pid) : pid(pid) {}
  pid_t pid;
  std::optional<int> exitCode;
  bool released = false;
};

// The path of this program's own executable.
std::string OwnExecutable();

}  // namespace vel
