#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vel::test {

// Variables a child gets on top of the tests' own environment, replacing any of the same name.
using Environment = std::map<std::string, std::string>;

struct ProcessResult {
  int exitCode = -1;  // 128 + the signal that ended it; -1 when it could not be started
  std::string out;
  std::string err;
};

// Runs a program (looked up on PATH unless it names a path) to its end, with no
// input and no shell, and keeps what it wrote.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& environment = {});

// The same for the real game binary.
ProcessResult RunGame(const std::vector<std::string>& args, const Environment& environment = {});

// The real game binary in the background with its output discarded, for tests
// of how it ends. Killed when it goes out of scope still running.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args, const Environment& environment = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid > 0; }

  // Polls until ready() holds; false when the game ends first or the time runs out.
  bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds timeout = std::chrono::seconds(60));

  // Sends the signal and returns the exit code, or -1 when the game does not end in time.
  int Stop(int signal, std::chrono::seconds timeout = std::chrono::seconds(60));

 private:
  bool Ended();

  pid_t pid = -1;
  int exitCode = -1;
  bool ended = false;
};

}  // namespace vel::test
