#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace vel {

// What the desktop's games service keeps: per board its best value and its
// latest values, per achievement its progress, and the latest runs.
struct GamesServiceBoard {
  std::int64_t best = 0;
  std::deque<std::int64_t> recent;
};

struct GamesServiceRecords {
  std::map<std::string, GamesServiceBoard> boards;
  std::map<std::string, double> achievements;
  std::deque<std::int64_t> runs;
};

struct GamesServiceFileRead {
  GamesServiceRecords records;
  // Some of the text could not be read: a value of the wrong kind, a damaged
  // number, a cut. The rest was read all the same.
  bool damaged = false;
};

// Reads the file entry by entry, so one damaged entry costs that entry alone.
// Keeps the newest keep values of each list.
GamesServiceFileRead ReadGamesServiceFile(std::string_view text, std::size_t keep);
std::string WriteGamesServiceFile(const GamesServiceRecords& records);

}  // namespace vel
