/*
 * Starts a program with posix_spawn and follows it to its end. Start builds the arguments and
 * redirections, Poll collects the exit code without blocking, and the destructor stops a child
 * that is neither collected nor released. OwnExecutable reads the path of the running program from
 * /proc.
 */
#include "platform/os/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace vel {

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& program,
                                                  const std::vector<std::string>& args,
                                                  const std::string& errorFile) {
  std::vector<char*> argv;
  std::string name = program;
  argv.push_back(name.data());
  // argv needs writable strings, and its pointers stay valid because copies is not changed after
  // they are taken.
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // What it says goes nowhere: the caller learns how it went from its exit code, and why from the error file.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (errorFile.empty()) {
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
  }
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) return nullptr;
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

ChildProcess::~ChildProcess() {
  // After Poll has collected the child, its number may belong to another process, so it must not
  // be signalled.
  if (exitCode || released) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

std::optional<int> ChildProcess::Poll() {
  if (exitCode) return exitCode;
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode;
}

std::string OwnExecutable() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

}  // namespace vel
