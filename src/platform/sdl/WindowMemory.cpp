/*
 * Turns a remembered window into name=value text and back, and moves that text to and from disk.
 * Loading reads the file under a size limit, splits it into lines and passes each pair to
 * SetField, which fills one RememberedWindow; saving formats the struct and writes the result. One
 * table of number fields serves both directions, so names written are the names read. Parsing is
 * all or nothing: a single bad line discards the whole window.
 */
#include "platform/sdl/WindowMemory.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/files/Files.h"
#include "platform/text/ParseNumber.h"

namespace vel {

namespace {

// Five short lines; anything much longer is not this file.
constexpr std::size_t MAX_FILE_BYTES = 4096;

struct NumberField {
  std::string_view name;
  int WindowRect::*member;
  int least, most;
};

// Places may be negative, since a display can lie left of or above the main one. The order here is
// the order the lines are written in; reading accepts any order.
constexpr std::array<NumberField, 4> NUMBER_FIELDS{{
    {"x", &WindowRect::x, -65536, 65536},
    {"y", &WindowRect::y, -65536, 65536},
    {"width", &WindowRect::width, MIN_WINDOW_WIDTH, 16384},
    {"height", &WindowRect::height, MIN_WINDOW_HEIGHT, 16384},
}};
constexpr std::string_view FULLSCREEN_FIELD = "fullscreen";
constexpr std::size_t FIELD_COUNT = NUMBER_FIELDS.size() + 1;

// Sets the named field from its value, or says which of them is wrong.
Status SetField(std::string_view name, std::string_view value, RememberedWindow& window) {
  if (name == FULLSCREEN_FIELD) {
    if (value != "yes" && value != "no") return Fail("fullscreen is neither yes nor no");
    window.fullscreen = value == "yes";
    return {};
  }
  for (const NumberField& field : NUMBER_FIELDS) {
    if (name != field.name) continue;
    int number = 0;
    // Both ends of the range are allowed: width=270 passes, while width=269 is refused although it
    // is a number.
    if (!ParseNumber(value, number) || number < field.least || number > field.most)
      return Fail(std::string(name) + " is not a whole number from " + std::to_string(field.least) + " to " +
                  std::to_string(field.most));
    window.place.*field.member = number;
    return {};
  }
  // Cut to 32 characters so that a damaged file cannot flood the error line.
  return Fail("unknown name " + std::string(name.substr(0, 32)));
}

}  // namespace

Result<RememberedWindow> ParseRememberedWindow(std::string_view text) {
  RememberedWindow window;
  std::vector<std::string_view> seen;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline is still read: find gives npos, the line takes all that is
    // left, and the emptied text ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Fail("a line without name=value");
    const std::string_view name = line.substr(0, equals);
    for (const std::string_view earlier : seen) {
      if (earlier == name) return Fail(std::string(name) + " is given twice");
    }
    if (Status set = SetField(name, line.substr(equals + 1), window); !set.Ok()) return Fail(set.Reason());
    seen.push_back(name);
  }
  // SetField refused unknown names and the loop refused repeats, so five names seen means each
  // field was given.
  if (seen.size() != FIELD_COUNT) return Fail("a value is missing");
  return window;
}

std::string FormatRememberedWindow(const RememberedWindow& window) {
  std::string text = "# The game's window when it last closed; delete this file to forget it.\n";
  for (const NumberField& field : NUMBER_FIELDS) {
    text += std::string(field.name) + "=" + std::to_string(window.place.*field.member) + "\n";
  }
  text += std::string(FULLSCREEN_FIELD) + "=" + (window.fullscreen ? "yes" : "no") + "\n";
  return text;
}

std::optional<RememberedWindow> LoadRememberedWindow(const std::string& path, std::ostream& errors) {
  const files::ReadResult read = files::ReadWholeFile(path, MAX_FILE_BYTES);
  if (read.status == files::ReadResult::Status::MISSING) return std::nullopt;
  // Holds the read error unless the read succeeded, in which case the parser's reason replaces it
  // below.
  std::string why = read.error;
  if (read.status == files::ReadResult::Status::OK) {
    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    Result<RememberedWindow> window = ParseRememberedWindow(text);
    if (window.Ok()) return window.Value();
    why = window.Reason();
  }
  errors << "vellorin: ignoring the window file " << path << " (" << why << ")\n";
  return std::nullopt;
}

Status SaveRememberedWindow(const std::string& path, const RememberedWindow& window) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder, so there is nothing to prepare.
  if (!folder.empty()) {
    if (Status prepared = files::PrepareFolder(folder); !prepared.Ok()) return prepared;
  }
  const std::string text = FormatRememberedWindow(window);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return files::WriteFileAtomically(path, std::span(bytes, text.size()));
}

bool FitsADisplay(const WindowRect& place, const std::vector<WindowRect>& displays) {
  for (const WindowRect& display : displays) {
    // Edges may touch, but a window spanning two displays fits neither: at x 1500 and 450 wide it
    // ends at 1950, past a 1920 wide display starting at 0.
    if (place.x >= display.x && place.y >= display.y && place.x + place.width <= display.x + display.width &&
        place.y + place.height <= display.y + display.height) {
      return true;
    }
  }
  return false;
}

}  // namespace vel
