/*
 * Screens outside text in two passes: a single scan counts brackets that are open outside strings,
 * then nlohmann's parser builds the value. Too deep and malformed both come back as nothing.
 */
#include "platform/net/JsonText.h"

namespace vel {

namespace {

// Counted before parsing, so a hostile text never builds a deep tree.
bool NestsWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      // Stray closers can take the count below zero; the parser then refuses that text.
      --depth;
    }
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
