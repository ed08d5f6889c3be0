#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

// The parsed translation table: language names in column order and, per
// language, key → text.
struct TranslationTable {
  std::vector<std::string> languages;
  std::vector<std::map<std::string, std::string, std::less<>>> translations;
};

// Tab-separated UTF-8: a header whose cells from the third on name the
// languages, an ignored second line, then one line per key (key, note, one
// text per language). Lines with fewer cells than the header are skipped.
TranslationTable ParseTranslationTable(std::string_view text);

}  // namespace vel
