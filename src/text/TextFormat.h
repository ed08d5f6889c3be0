#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vel {

// Fills the placeholders {0}, {1}, … of a translated text with args. "{{" and
// "}}" stand for single braces. Anything else, including a placeholder whose
// argument is missing or an unclosed brace, is kept as it stands, so a broken
// translation shows up as text instead of failing.
std::string FormatText(std::string_view format, std::span<const std::string> args);

}  // namespace vel
