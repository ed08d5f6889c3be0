/*
 * Starts child processes with posix_spawnp and turns their wait statuses into exit codes, in two
 * ways. RunProgram pipes the child's output back, drains both pipes to their ends and then reaps
 * the child, so it blocks until the program is done; RunGame is the same call for the game binary.
 * GameProcess leaves its child in the background and polls it through Ended, which WaitFor and
 * Stop both rely on. Both ways go through Spawn, which builds the argument and environment arrays.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "../platform/TemporaryFolder.h"

extern char** environ;

namespace vel::test {

namespace {

// Folds a wait status into one number as shells do: a child that returns 3 gives 3, one ended by
// SIGKILL (9) gives 128 + 9 = 137.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Starts program with args and the tests' environment changed by `changes`;
// -1 when it cannot be started, with the reason in error.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const Environment& changes,
            const posix_spawn_file_actions_t& actions, std::string& error) {
  // A game in a window remembers it under the config folder: the tests' games
  // share a throwaway one, never the machine's, unless a test names its own.
  static const TemporaryFolder config;
  Environment environment = changes;
  // try_emplace adds the entry only when the caller's changes have none, which is how a test's own
  // folder wins.
  environment.try_emplace("XDG_CONFIG_HOME", config.path);
  std::vector<std::string> argStrings{program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings;
  // Inherited entries with a changed name are left out, since a name listed twice would leave it
  // to the child which value it sees.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!environment.contains(entry.substr(0, entry.find('=')))) envStrings.push_back(entry);
  }
  for (const auto& [name, value] : environment) envStrings.push_back(name + "=" + value);

  // These arrays point into argStrings and envStrings, which must be complete by now: growing them
  // later could move the characters. Each array ends with a null pointer, as exec requires.
  std::vector<char*> argv, envp;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  // The error number is the return value here, not errno, hence strerror(failed).
  const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  if (failed == 0) return pid;
  error = "cannot start " + program + ": " + std::strerror(failed);
  return -1;
}

// Reads both pipes to their ends, side by side, so neither fills up and stalls the child.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not just POLLIN: once the writers have closed, poll reports
      // POLLHUP and the read returns 0, which marks the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll skips entries with a negative descriptor, so the finished pipe drops out while the
        // other is still read.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& environment) {
  ProcessResult result;
  int outPipe[2], errPipe[2];
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // dup2 does not carry O_CLOEXEC over, so the child keeps just these copies of the write ends.
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  const pid_t pid = Spawn(program, args, environment, actions, result.err);
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // The parent's write ends are closed by now. With one still open the pipe would never reach its
  // end and Drain would not return.
  if (pid > 0) {
    Drain(outPipe[0], errPipe[0], result.out, result.err);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = ExitCodeOf(status);
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  return result;
}

ProcessResult RunGame(const std::vector<std::string>& args, const Environment& environment) {
  return RunProgram(VELLORIN_BINARY, args, environment);
}

GameProcess::GameProcess(const std::vector<std::string>& args, const Environment& environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string error;
  pid = Spawn(VELLORIN_BINARY, args, environment, actions, error);
  posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
  if (pid > 0 && !ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

// WNOHANG makes waitpid return 0 while the child runs. A successful wait reaps it and frees its
// pid for reuse, so ended is set and this object neither waits on nor signals that pid again. A
// child that never started does not count as ended.
bool GameProcess::Ended() {
  int status = 0;
  if (!ended && pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
    ended = true;
    exitCode = ExitCodeOf(status);
  }
  return ended;
}

bool GameProcess::WaitFor(const std::function<bool()>& ready, std::chrono::seconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    // The game may have made the condition true after the check above and then ended, so it is
    // asked once more.
    if (Ended()) return ready();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int GameProcess::Stop(int signal, std::chrono::seconds timeout) {
  if (!Started()) return -1;
  if (!Ended()) ::kill(pid, signal);
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!Ended()) {
    // Giving up leaves the child running; the destructor kills and reaps it.
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return exitCode;
}

}  // namespace vel::test
