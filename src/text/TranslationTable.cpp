/*
 * Reads the table in one pass, cutting lines at newlines and cells at tabs. The first line fixes
 * the languages and the least number of cells, and each later key line adds one text to every
 * language's map.
 */
#include "text/TranslationTable.h"

namespace vel {

namespace {

std::string_view Trim(std::string_view cell) {
  // Carriage return is among the blanks, so files with Windows line ends leave no stray character
  // in the last cell.
  constexpr std::string_view BLANKS = " \t\r\n\v\f";
  const auto first = cell.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  const auto last = cell.find_last_not_of(BLANKS);
  return cell.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    // Adjacent tabs give an empty cell, so later columns keep their place: "A", tab, tab, "B"
    // yields "A", "" and "B". An empty line yields one empty cell.
    cells.push_back(
        Trim(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

}  // namespace

TranslationTable ParseTranslationTable(std::string_view text) {
  TranslationTable table;
  std::size_t lineNumber = 0;
  std::size_t headerCells = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::vector<std::string_view> cells = SplitCells(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      headerCells = cells.size();
      // A header of key, note and two languages has 4 cells; cells 2 and 3 become languages 0 and
      // 1.
      for (std::size_t i = 2; i < cells.size(); ++i) table.languages.emplace_back(cells[i]);
      table.translations.resize(table.languages.size());
      continue;
    }
    // The size check is what keeps cells[i + 2] below in range, as there are two fewer languages
    // than header cells.
    if (lineNumber == 2 || cells.size() < headerCells || cells[0].empty()) continue;
    for (std::size_t i = 0; i < table.languages.size(); ++i) {
      // When a key occurs twice, the later line wins.
      table.translations[i].insert_or_assign(std::string(cells[0]), std::string(cells[i + 2]));
    }
  }
  return table;
}

}  // namespace vel
