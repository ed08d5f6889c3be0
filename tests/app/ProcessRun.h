/*
 * Runs the game binary through the shell and hands back its exit code and both output streams,
 * each caught in a file of a temporary folder and read back before that folder goes out of scope.
 */
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/TemporaryFolder.h"

namespace vel::test {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the real game binary with the given arguments and no input.
inline ProcessResult RunGame(const std::vector<std::string>& args) {
  TemporaryFolder capture;
  std::string command = ShellQuote(VELLORIN_BINARY);
  for (const std::string& arg : args) command += " " + ShellQuote(arg);
  const std::string outPath = capture.path + "/out", errPath = capture.path + "/err";
  command += " </dev/null >" + ShellQuote(outPath) + " 2>" + ShellQuote(errPath);
  const int status = std::system(command.c_str());
  ProcessResult result;
  // Stays -1 unless the shell exited normally.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadWhole(outPath);
  result.err = ReadWhole(errPath);
  return result;
}

}  // namespace vel::test
