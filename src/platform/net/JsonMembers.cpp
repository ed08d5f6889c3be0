/*
 * Cuts the outermost JSON object or array into slices without parsing the values. SplitJsonMembers
 * ends a slice at a comma of depth 1 outside strings, and MemberOf splits an object's slice at its
 * first outer colon. The slices point into the caller's text, which must outlive them.
 */
#include "platform/net/JsonMembers.h"

#include "platform/net/JsonScanner.h"

namespace vel {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

JsonMember MemberOf(std::string_view slice, bool object) {
  slice = Trim(slice);
  if (!object) return {{}, slice};
  JsonScanner scanner;
  for (std::size_t i = 0; i < slice.size(); ++i) {
    if (scanner.Take(slice[i]) && scanner.depth == 0 && slice[i] == ':')
      return {Trim(slice.substr(0, i)), Trim(slice.substr(i + 1))};
  }
  return {slice, {}};
}

}  // namespace

std::optional<std::vector<JsonMember>> SplitJsonMembers(std::string_view text) {
  text = Trim(text);
  if (text.empty() || (text[0] != '{' && text[0] != '[')) return std::nullopt;
  const bool object = text[0] == '{';
  std::vector<JsonMember> members;
  JsonScanner scanner;
  std::size_t start = 1;
  const auto add = [&](std::size_t end) {
    const JsonMember member = MemberOf(text.substr(start, end - start), object);
    // Empty pieces are dropped, so [] gives no members and [1,] gives one.
    if (!member.key.empty() || !member.value.empty()) members.push_back(member);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!scanner.Take(c)) continue;
    if (scanner.depth == 0) {
      add(i);
      return members;
    }
    // In [1,[2,3]] the comma between 2 and 3 stands at depth 2 and cuts nothing.
    if (scanner.depth == 1 && c == ',') {
      add(i);
      start = i + 1;
    }
  }
  add(text.size());
  return members;
}

}  // namespace vel
