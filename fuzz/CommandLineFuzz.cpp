// Feeds arbitrary words to the command line's reader, split at NUL bytes:
// either it understands them or it says why, and what it understands is
// within the ranges the game runs with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/program/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      word.push_back(static_cast<char>(data[i]));
      continue;
    }
    args.push_back(word);
    word.clear();
  }
  if (size > 0) args.push_back(word);
  const vel::Result<vel::Options> parsed = vel::ParseCommandLine(args);
  if (!parsed.Ok()) return 0;
  const vel::Options& options = parsed.Value();
  if (options.frames && *options.frames < 0) __builtin_trap();
  if (options.width < 0 || options.height < 0) __builtin_trap();
  if (options.dataDir.empty()) __builtin_trap();
  return 0;
}
