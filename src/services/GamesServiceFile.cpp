/*
 * Turns the text of the games service's file into records and back, salvaging what it can. Reading
 * splits the top-level object into sections, splits each known section into its parts and parses
 * every part on its own, so a failure stays local. Each step reports whether it was whole, and
 * those answers gather into one damaged flag. Writing emits the same three sections that reading
 * looks for.
 */
#include "services/GamesServiceFile.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/net/JsonMembers.h"
#include "platform/net/JsonText.h"

namespace vel {

namespace {

// A board needs two levels, its object and its recent list. Reading the whole file adds two more,
// for the file and the section around each entry.
constexpr int MAX_VALUE_DEPTH = 4;

// Takes whole numbers only: 3.0 is refused, and so is an unsigned value above the int64 maximum,
// which the cast would turn negative.
std::optional<std::int64_t> Integer(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

bool StartsAnObject(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

// The key is still JSON text with its quotes, so parsing it resolves escapes too; anything but a
// string gives nothing.
std::optional<std::string> Key(std::string_view text) {
  const auto key = ParseJsonText(text, 0);
  if (!key || !key->is_string()) return std::nullopt;
  return key->get<std::string>();
}

// Reads each part of a section by itself; false when any part was damaged.
template <class ReadPart>
bool ReadSection(std::string_view text, ReadPart readPart) {
  const auto members = SplitJsonMembers(text);
  if (!members) return false;
  bool whole = true;
  for (const JsonMember& member : *members) {
    const auto value = ParseJsonText(member.value, MAX_VALUE_DEPTH);
    // readPart stands before whole, so the parts after a damaged one are still read.
    whole = value && readPart(member.key, *value) && whole;
  }
  return whole;
}

// Damaged scores are skipped before the list is trimmed from the front: with keep at 20, 22 good
// scores lose the oldest two.
bool ReadScores(std::string_view text, std::deque<std::int64_t>& scores, std::size_t keep) {
  const bool whole = ReadSection(text, [&](std::string_view, const nlohmann::json& value) {
    const auto score = Integer(value);
    if (score) scores.push_back(*score);
    return score.has_value();
  });
  while (scores.size() > keep) scores.pop_front();
  return whole;
}

// All or nothing: one bad recent score refuses the board, while a missing recent list leaves it
// empty.
std::optional<GamesServiceBoard> Board(const nlohmann::json& value, std::size_t keep) {
  if (!value.is_object()) return std::nullopt;
  const auto best = value.find("best");
  const auto recent = value.find("recent");
  if (best == value.end() || !Integer(*best)) return std::nullopt;
  GamesServiceBoard board;
  board.best = *Integer(*best);
  if (recent == value.end()) return board;
  if (!recent->is_array()) return std::nullopt;
  for (const auto& score : *recent) {
    if (!Integer(score)) return std::nullopt;
    board.recent.push_back(*Integer(score));
  }
  while (board.recent.size() > keep) board.recent.pop_front();
  return board;
}

}  // namespace

GamesServiceFileRead ReadGamesServiceFile(std::string_view text, std::size_t keep) {
  GamesServiceFileRead read;
  GamesServiceRecords& records = read.records;
  const auto sections = SplitJsonMembers(text);
  if (!sections || !StartsAnObject(text)) {
    read.damaged = true;
    return read;
  }
  // Damage between the entries shows only to a reading of the whole.
  bool whole = ParseJsonText(text, MAX_VALUE_DEPTH + 2).has_value();
  for (const JsonMember& section : *sections) {
    const auto name = Key(section.key);
    if (name == "boards") {
      whole = ReadSection(section.value,
                          [&](std::string_view key, const nlohmann::json& value) {
                            const auto id = Key(key);
                            const auto board = Board(value, keep);
                            if (id && board) records.boards[*id] = *board;
                            return id && board;
                          }) &&
              whole;
    } else if (name == "achievements") {
      whole = ReadSection(section.value,
                          [&](std::string_view key, const nlohmann::json& value) {
                            const auto id = Key(key);
                            if (id && value.is_number()) records.achievements[*id] = value.get<double>();
                            return id && value.is_number();
                          }) &&
              whole;
    } else if (name == "runs") {
      whole = ReadScores(section.value, records.runs, keep) && whole;
    } else if (!name) {
      // A readable but unknown name is ignored without counting as damage; an unreadable name
      // counts.
      whole = false;
    }
  }
  read.damaged = !whole;
  return read;
}

std::string WriteGamesServiceFile(const GamesServiceRecords& records) {
  nlohmann::json file = {
      {"boards", nlohmann::json::object()}, {"achievements", records.achievements}, {"runs", records.runs}};
  for (const auto& [id, board] : records.boards)
    file["boards"][id] = {{"best", board.best}, {"recent", board.recent}};
  // The replace handler swaps invalid UTF-8 in an id for the replacement character, where the
  // default would throw.
  return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace vel
