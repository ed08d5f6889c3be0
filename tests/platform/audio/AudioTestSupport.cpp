/*
 * Starts the program named by VELLORIN_BINARY as a child process, waits for it, and returns its
 * exit code with what it wrote to standard output and standard error. Both streams go to files in
 * a temporary folder and are read back once the child has ended, so a child that prints a lot
 * cannot stall on a full pipe.
 */
#include "AudioTestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace vel::test {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ProgramRun RunVellorin(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  // The process id keeps test programs running side by side apart. Calls within one process share
  // the folder, so they must not overlap.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vellorin-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string outPath = (dir / "out.txt").string();
  const std::string errPath = (dir / "err.txt").string();

  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('='));
    // An inherited entry gives way to the caller's value, so the child does not see the same key
    // twice.
    if (!env.contains(key)) environment.push_back(entry);
  }
  for (const auto& [key, value] : env) environment.push_back(key + "=" + value);

  std::vector<std::string> argv{VELLORIN_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  // These point into the strings of argv and environment, so neither vector may change before the
  // spawn. Both lists must end in a null pointer.
  std::vector<char*> argvPointers, envPointers;
  for (std::string& a : argv) argvPointers.push_back(a.data());
  argvPointers.push_back(nullptr);
  for (std::string& e : environment) envPointers.push_back(e.data());
  envPointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ProgramRun run;
  if (posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status of its own and counts as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  std::filesystem::remove_all(dir);
  return run;
}

}  // namespace vel::test
