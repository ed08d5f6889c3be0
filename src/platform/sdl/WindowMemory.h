#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "platform/sdl/WindowPlacement.h"

namespace vel {

// The window as the player left it: its place and size out of full screen,
// in the desktop's logical pixels, and whether it was full screen.
struct RememberedWindow {
  WindowRect place;
  bool fullscreen = false;
  bool operator==(const RememberedWindow&) const = default;
};

// The file's text, one "name=value" a line; refused, with why, for any text
// that is not a whole one (a name missing, twice or unknown, a value out of range).
Result<RememberedWindow> ParseRememberedWindow(std::string_view text);
std::string FormatRememberedWindow(const RememberedWindow& window);

// Nothing when the file is missing; a damaged or oversized one is ignored
// with one line on errors.
std::optional<RememberedWindow> LoadRememberedWindow(const std::string& path, std::ostream& errors);
// Replaces the file in one step, making its folder when missing.
Status SaveRememberedWindow(const std::string& path, const RememberedWindow& window);

// Whether the window still fits wholly inside one of the displays connected now.
bool FitsADisplay(const WindowRect& place, const std::vector<WindowRect>& displays);

}  // namespace vel
