// Feeds arbitrary text to the scenario script's reading: each line split into
// its words, and each "expect FIELD OP VALUE" line compared against a state
// dump, as a script's checks are. A comparison that does not hold says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/scenario/ScenarioScript.h"
#include "app/scenario/StateCompare.h"

namespace {

const nlohmann::json& State() {
  static const nlohmann::json state = nlohmann::json::parse(R"({
    "gameState": "MAIN_MENU", "frame": 120, "coins": 77,
    "player": {"lives": 2, "items": ["dog", "parcel"], "position": [0.5, -1.25, 3]},
    "ui": {"shown": ["mainMenu"], "message": null, "labels": {"score": "12"}}})");
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const auto words = vel::ScriptWords(text.substr(start, end - start));
    start = end + 1;
    for (const std::string& word : words) {
      if (word.empty() || word.find_first_of(" \t\r\n\v\f#") != std::string::npos) __builtin_trap();
      double number = 0;
      long count = 0;
      vel::ParseDouble(word, number);
      vel::ParseCount(word, count);
    }
    if (words.size() != 4 || words[0] != "expect" || !vel::IsComparison(words[2])) continue;
    const vel::Status compared = vel::CompareField(State(), words[1], words[2], words[3]);
    if (!compared.Ok() && compared.Reason().empty()) __builtin_trap();
  }
  return 0;
}
