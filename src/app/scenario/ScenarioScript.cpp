/*
 * Loads a script's text whole, cuts its lines into words and reads single words as numbers,
 * handing back a failed Result or false on a refusal. The state comparison uses the same parsers
 * for list indices and expected values.
 */
#include "app/scenario/ScenarioScript.h"

#include <cmath>

#include "platform/files/Files.h"
#include "platform/text/ParseNumber.h"

namespace vel {

Result<std::string> ReadScenarioScript(const std::string& path) {
  files::ReadResult read = files::ReadWholeFile(path, MAX_SCRIPT_BYTES);
  switch (read.status) {
    case files::ReadResult::Status::OK:
      return std::string(read.bytes.begin(), read.bytes.end());
    case files::ReadResult::Status::MISSING:
      return Fail(path + " does not exist");
    default:
      return Fail(read.error);
  }
}

std::vector<std::string> ScriptWords(std::string_view line) {
  line = line.substr(0, line.find('#'));
  constexpr std::string_view BLANKS = " \t\r\n\v\f";
  std::vector<std::string> words;
  // For "wait 2 # s" the cut at "#" leaves "wait 2 ", whose words span 0 to 4 and 5 to 6; the
  // trailing blank then makes start npos, which ends the loop. A blank or comment-only line gives
  // no words.
  for (std::size_t start = line.find_first_not_of(BLANKS); start != std::string_view::npos;) {
    const std::size_t end = line.find_first_of(BLANKS, start);
    words.emplace_back(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(BLANKS, end);
  }
  return words;
}

// The finite check turns away infinities and NaN.
bool ParseDouble(const std::string& word, double& out) {
  return ParseNumber(word, out) && std::isfinite(out);
}

bool ParseCount(const std::string& word, long& out) { return ParseNumber(word, out) && out >= 0; }

}  // namespace vel
