#include "platform/net/JsonText.h"

#include "platform/net/JsonScanner.h"

namespace vel {

namespace {

// Counted before parsing, so a hostile text never builds a deep tree.
bool NestsWithin(std::string_view text, int maxDepth) {
  JsonScanner scanner;
  for (const char c : text) {
    if (scanner.Take(c) && scanner.depth > maxDepth) return false;
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, int maxDepth) {
  if (!NestsWithin(text, maxDepth)) return std::nullopt;
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace vel
