// Feeds arbitrary text to the translation table's reader: one map of texts
// per language it names, whatever the lines hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/TranslationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vel::TranslationTable table = vel::ParseTranslationTable(text);
  if (table.translations.size() != table.languages.size()) __builtin_trap();
  return 0;
}
