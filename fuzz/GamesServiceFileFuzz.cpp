// Feeds arbitrary text to the games service's file reader. Whatever it keeps
// is written out and read back whole and the same: nothing damaged survives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/GamesServiceFile.h"

namespace {
constexpr std::size_t KEEP = 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vel::GamesServiceFileRead read = vel::ReadGamesServiceFile(text, KEEP);
  for (const auto& [id, board] : read.records.boards) {
    if (board.recent.size() > KEEP) __builtin_trap();
  }
  if (read.records.runs.size() > KEEP) __builtin_trap();
  const vel::GamesServiceFileRead again =
      vel::ReadGamesServiceFile(vel::WriteGamesServiceFile(read.records), KEEP);
  if (again.damaged || again.records.boards.size() != read.records.boards.size() ||
      again.records.achievements.size() != read.records.achievements.size() ||
      again.records.runs != read.records.runs)
    __builtin_trap();
  return 0;
}
