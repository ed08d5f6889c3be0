/*
 * Keeps runs as numbered files in one folder, with the best finished one beside them. Keep lists
 * the numbers present, writes the run under the next one, remembers its path, deletes the oldest
 * files and then lets KeepIfBest compare scores. The mutex guards lastKept alone, so two Keep
 * calls must not overlap, or both could pick the same number.
 */
#include "app/replay/ReplayShelf.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BuildSettings.h"
#include "app/replay/ReplayFile.h"
#include "platform/files/Files.h"

namespace vel {

namespace {

constexpr std::string_view RUN_PREFIX = "run-";
constexpr std::string_view RUN_SUFFIX = ".vreplay";

// The numbers of the run files in the folder, oldest first.
std::vector<long> RunNumbers(const std::string& folder) {
  std::vector<long> numbers;
  std::error_code error;
  // A folder that cannot be opened yields an empty list, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(RUN_PREFIX) || !name.ends_with(RUN_SUFFIX)) continue;
    const std::string digits =
        name.substr(RUN_PREFIX.size(), name.size() - RUN_PREFIX.size() - RUN_SUFFIX.size());
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    numbers.push_back(std::stol(digits.substr(0, 12)));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string RunFile(const std::string& folder, long number) {
  char name[32];
  std::snprintf(name, sizeof name, "run-%06ld.vreplay", number);
  return folder + "/" + name;
}

}  // namespace

Status ReplayShelf::Keep(const Replay& replay) {
  if (Status prepared = files::PrepareFolder(folder); !prepared.Ok()) return prepared;
  std::vector<long> numbers = RunNumbers(folder);
  const std::string path = RunFile(folder, numbers.empty() ? 1 : numbers.back() + 1);
  // Written before anything is deleted, so a failed write costs no older run.
  if (Status written = replay_file::Write(path, replay); !written.Ok()) return written;
  {
    const std::lock_guard lock(lastKeptMutex);
    lastKept = path;
  }
  const std::size_t kept = static_cast<std::size_t>(KEPT_RUNS - 1);
  // numbers was read before the write, so 19 old files may stay: with runs 1 to 20 there, 21 is
  // written and 1 goes. The size test keeps the unsigned subtraction from wrapping.
  for (std::size_t i = 0; numbers.size() > kept && i < numbers.size() - kept; ++i) {
    static_cast<void>(files::RemoveFile(RunFile(folder, numbers[i])));
  }
  return KeepIfBest(replay);
}

std::string ReplayShelf::LastKept() const {
  const std::lock_guard lock(lastKeptMutex);
  return lastKept;
}

Status ReplayShelf::KeepIfBest(const Replay& replay) const {
  if (!replay.finished) return {};
  const std::string path = folder + "/" + BEST_FILE_NAME;
  // A best of another version or a damaged one is no longer worth keeping.
  const Result<Replay> best = replay_file::Read(path, VELLORIN_VERSION);
  // An equal score leaves the earlier best in place.
  if (best.Ok() && best.Value().score >= replay.score) return {};
  return replay_file::Write(path, replay);
}

}  // namespace vel
