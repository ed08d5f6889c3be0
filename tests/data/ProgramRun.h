/*
 * Runs the program under test through posix_spawn, either in the background or to completion with
 * its standard output collected. A background run starts in the constructor, is watched with
 * WaitFor and finished with Stop, and the destructor kills and reaps a child that Stop has not
 * reaped. Stop passes pid straight to kill, so Started must hold before it is called. Both ways
 * report an exit as a shell does: the exit code, or 128 plus the signal number.
 */
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vel::test {

// The real vellorin binary started in the background with its output
// discarded, for tests of how it ends.
class ProgramRun {
 public:
  ProgramRun(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> argStrings{VELLORIN_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argStrings, so that vector must not change from here until the spawn has
    // returned.
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    envStrings.insert(envStrings.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns its error instead of setting errno and may leave pid unspecified on
    // failure, hence the reset to the -1 that Started and the destructor test for.
    if (posix_spawn(&pid, VELLORIN_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ProgramRun() {
    // Once Stop has reaped the child, the system may give its pid to another process, so ended
    // must rule out a second kill.
    if (pid > 0 && !ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool Started() const { return pid > 0; }

  // Polls until ready() holds or the program ends; false on timeout.
  bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Sends the signal and returns the exit status, or -1 if it does not end in time.
  int Stop(int signal, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    ::kill(pid, signal);
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      // WNOHANG returns 0 at once while the child still runs, which lets the loop keep watching
      // the deadline.
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        ended = true;
        // An exit with code 3 gives 3; death by SIGTERM, signal 15, gives 143.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t pid = -1;
  bool ended = false;
};

// Runs the binary to its end and returns its exit status, with its standard
// output in out.
inline int RunToEnd(const std::vector<std::string>& args, std::string& out) {
  std::vector<std::string> argStrings{VELLORIN_BINARY};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, VELLORIN_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    return -1;
  }
  // The pipe is drained before waitpid because a child that fills it would block in write and
  // never exit. End of file arrives only when every write end is closed, the parent's own
  // included.
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace vel::test
