#include "text/TextFormat.h"

namespace vel {

namespace {

// The argument index of a placeholder "{digits}" starting at format[open].
bool ParsePlaceholder(std::string_view format, std::size_t open, std::size_t& index, std::size_t& close) {
  std::size_t i = open + 1;
  index = 0;
  std::size_t digits = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    // More digits than any argument list could need: not a placeholder.
    if (++digits > 6) return false;
    index = index * 10 + static_cast<std::size_t>(format[i] - '0');
    ++i;
  }
  if (digits == 0 || i >= format.size() || format[i] != '}') return false;
  close = i;
  return true;
}

}  // namespace

std::string FormatText(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t index = 0;
    std::size_t close = 0;
    if (c == '{' && ParsePlaceholder(format, i, index, close) && index < args.size()) {
      out.append(args[index]);
      i = close;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace vel
